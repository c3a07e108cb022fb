#include "engine/physics/events/contact_tracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/simulation/body_state.h"

namespace engine::physics {
namespace {

// Bullet also keeps points that are merely close. Those let a touch go on, but do not begin one.
constexpr btScalar kTouchDistance = 0.005;

bool IsPressed(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() < kTouchDistance || point.getAppliedImpulse() > 0) return true;
  }
  return false;
}

std::array<ColliderState*, 2> CollidersAt(const btPersistentManifold& manifold, int index) {
  const btManifoldPoint& point = manifold.getContactPoint(index);
  return {&SolverBody::Of(manifold.getBody0()).ColliderAt(point.m_index0),
          &SolverBody::Of(manifold.getBody1()).ColliderAt(point.m_index1)};
}

uint32_t SideId(const ColliderState& collider) { return collider.body ? collider.body->id : collider.id; }
SceneObject& SideObject(const ColliderState& collider) {
  return collider.body ? *collider.body->object : *collider.object;
}
btVector3 SideVelocity(const ColliderState& collider) {
  return collider.body ? collider.body->velocityBefore : Splat(0);
}
bool IsAwake(const ColliderState& collider) { return collider.body && collider.body->IsAwake(); }
bool IsHeard(const btCollisionObject* side) {
  const SceneObject* receiver = SolverBody::Of(side).Receiver();
  return receiver && WantedPhases(*receiver, Callback::ContactBegins);
}

}  // namespace

void ContactTracker::Collect(const Solver& solver) {
  ++step;
  before.swap(now);
  FindTouches(solver);
  CompareSteps(before, now, [&](const Touch& touch, Phase phase) { Announce(touch, phase, solver); });
}

uint8_t ContactTracker::WantedBy(ColliderState& collider) {
  Interest& interest = collider.body ? collider.body->contactInterest : collider.contactInterest;
  if (interest.step != step) interest = {step, WantedPhases(SideObject(collider), Callback::ContactBegins)};
  return interest.phases;
}

void ContactTracker::FindTouches(const Solver& solver) {
  const std::span manifolds = solver.Manifolds();
  sources.clear();
  for (int i = 0; i < Count(manifolds); ++i) {
    const btPersistentManifold& manifold = *manifolds[i];
    if (manifold.getNumContacts() == 0) continue;
    // The solver's bodies are at hand, and their colliders need only be looked at where somebody listens.
    if (!IsHeard(manifold.getBody0()) && !IsHeard(manifold.getBody1())) continue;
    const auto [a, b] = CollidersAt(manifold, 0);
    sources.push_back({PairKey(SideId(*a), SideId(*b)), i, SideId(*a) > SideId(*b)});
  }
  std::ranges::sort(sources);

  now.clear();
  for (const Source& source : sources) {
    if (!now.empty() && now.back().key == source.key) continue;
    const btPersistentManifold& manifold = *manifolds[source.manifold];
    if (!IsPressed(manifold) && !std::ranges::binary_search(before, source.key, {}, &Touch::key)) continue;
    const std::array colliders = CollidersAt(manifold, 0);
    now.push_back({source.key, {Presence(*colliders[source.swapped]), Presence(*colliders[!source.swapped])}});
  }
}

void ContactTracker::Announce(const Touch& touch, Phase phase, const Solver& solver) {
  const std::array colliders{touch.sides[0].Find(), touch.sides[1].Find()};
  if (!colliders[0] || !colliders[1]) return;
  if (phase == Phase::Stays && !IsAwake(*colliders[0]) && !IsAwake(*colliders[1])) return;
  for (const int side : {0, 1}) {
    ColliderState &own = *colliders[side], &other = *colliders[1 - side];
    if (!(WantedBy(own) & PhaseBit(phase))) continue;
    Contact contact{other.collider, other.BodyRef(), SideObject(other),
                    Rounded(SideVelocity(other) - SideVelocity(own))};
    if (phase != Phase::Ends) Measure(contact, touch.key, side, solver);
    events.push_back({phase, touch.sides[side], touch.sides[1 - side], SideObject(own), std::move(contact)});
  }
}

void ContactTracker::Measure(Contact& contact, uint64_t key, int side, const Solver& solver) const {
  for (const Source& source : std::ranges::equal_range(sources, key, {}, &Source::key)) {
    const btPersistentManifold& manifold = *solver.Manifolds()[source.manifold];
    const int own = side != source.swapped;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      const std::array colliders = CollidersAt(manifold, i);
      const Vec3 normal = Rounded(own == 0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
      const Vec3 onOther = Rounded(own == 0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
      contact.points.push_back({onOther, normal, colliders[own]->collider, colliders[1 - own]->collider});
      contact.impulse += normal * static_cast<float>(point.getAppliedImpulse());
    }
  }
}

void ContactTracker::Deliver() {
  for (const Event& event : events) {
    if (!event.receiver || !event.own.Find() || !event.other.Find()) continue;
    Notices::TellContact(*event.receiver, CallbackFor(Callback::ContactBegins, event.phase), event.contact);
  }
  events.clear();
}

}  // namespace engine::physics
