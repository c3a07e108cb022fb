/*
 * Turns contact points into queued begin, stay and end events, and later hands them to their
 * receivers. Collect scans either the solver's whole list of manifolds or only those of the looked
 * bodies. Both ways fill sources, make touches from them in key order and compare these with the
 * step before, and Announce queues what comes of it. Forget notes pairs that lose a manifold
 * between two Collects, so that the shorter way opens them again. Collect only queues, so events
 * pile up until Deliver empties the list.
 */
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

// The point must exist, as its indices pick the collider within each body. The result is in the
// manifold's order, not in the order of ids.
std::array<ColliderState*, 2> CollidersAt(const btPersistentManifold& manifold, int index) {
  const btManifoldPoint& point = manifold.getContactPoint(index);
  return {&SolverBody::Of(manifold.getBody0()).ColliderAt(point.m_index0),
          &SolverBody::Of(manifold.getBody1()).ColliderAt(point.m_index1)};
}

// Colliders on one body share its id, so their manifolds fall under the same pair key.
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

uint32_t EpochOf(const Registry& registry) {
  // Each only ever grows, so their sum stays the same only while none of them changes.
  return registry.rewired + SceneObject::CastChanges() + ComponentType::lessons;
}

}  // namespace

void ContactTracker::Collect(const Registry& registry) {
  ++step;
  before.swap(now);
  const uint32_t last = std::exchange(epoch, EpochOf(registry));
  awake.clear();
  looked.clear();
  for (BodyState* body : registry.movers) {
    if (!body->IsAwake()) continue;
    awake.push_back(body->id);
    looked.push_back(&body->rigid);
  }
  // Every manifold of a pair with a dynamic side is that body's, so these find all of each pair that they find.
  for (const Body& body : Alive(disturbed)) {
    // An awake body may be added a second time here. That only raises the count below, and
    // UpdateTouches drops the repeated manifolds.
    if (body.State().IsDynamic()) looked.push_back(&body.State().rigid);
  }
  size_t manifolds = 0;
  for (const SolverBody* body : looked) manifolds += body->manifolds.size();
  // Where most are awake, it is quicker to look at all; and anyone anywhere may have begun or ceased to listen.
  if (epoch == last && manifolds < registry.solver.Manifolds().size()) {
    UpdateTouches(registry.solver);
  } else {
    FindTouches(registry.solver);
    CompareSteps(before, now, [&](const Touch& touch, Phase phase) { Announce(touch, phase, registry.solver); });
  }
  cleared.clear();
  disturbed.clear();
}

void ContactTracker::Forget(const btPersistentManifold& manifold) {
  const auto [a, b] = CollidersAt(manifold, 0);
  cleared.push_back(PairKey(SideId(*a), SideId(*b)));
  for (const ColliderState* side : {a, b}) {
    if (side->body && side->body->IsDynamic()) disturbed.push_back(side->body->body);
  }
}

uint8_t ContactTracker::WantedBy(ColliderState& collider) {
  Interest& interest = collider.body ? collider.body->contactInterest : collider.contactInterest;
  if (interest.step != step) interest = {step, WantedPhases(SideObject(collider), Callback::ContactBegins)};
  return interest.phases;
}

void ContactTracker::AddSource(const btPersistentManifold& manifold) {
  // The solver's bodies are at hand, and their colliders need only be looked at where somebody listens.
  if (!IsHeard(manifold.getBody0()) && !IsHeard(manifold.getBody1())) return;
  const auto [a, b] = CollidersAt(manifold, 0);
  // Bullet keeps a manifold's place in the dispatcher's list in m_index1a, so a source holds only
  // while that list is unchanged. With bodies 9 and 4 in that order, swapped is true, and the
  // touch's first side is the manifold's second body.
  sources.push_back({PairKey(SideId(*a), SideId(*b)), manifold.m_index1a, SideId(*a) > SideId(*b)});
}

void ContactTracker::FindTouches(const Solver& solver) {
  sources.clear();
  for (const btPersistentManifold* manifold : solver.Manifolds()) {
    if (manifold->getNumContacts() > 0) AddSource(*manifold);
  }
  now.clear();
  TouchesFromSources(solver, now);
}

void ContactTracker::TouchesFromSources(const Solver& solver, std::vector<Touch>& touches) {
  // Sorting brings a pair's manifolds together and yields touches in key order, which the search
  // in before, the merge in UpdateTouches and equal_range in Measure all need.
  std::ranges::sort(sources);
  for (const Source& source : sources) {
    if (!touches.empty() && touches.back().key == source.key) continue;
    const btPersistentManifold& manifold = *solver.Manifolds()[source.manifold];
    // A pair whose first manifold is not pressed still gets a chance with its next one. A pair
    // already in before needs only points, however light.
    if (!IsPressed(manifold) && !std::ranges::binary_search(before, source.key, {}, &Touch::key)) continue;
    const std::array colliders = CollidersAt(manifold, 0);
    touches.push_back({source.key, {Presence(*colliders[source.swapped]), Presence(*colliders[!source.swapped])}});
  }
}

void ContactTracker::UpdateTouches(const Solver& solver) {
  std::ranges::sort(awake);
  std::ranges::sort(cleared);
  scanned.clear();
  for (const SolverBody* body : looked) {
    for (const btPersistentManifold* manifold : body->manifolds) {
      if (manifold->getNumContacts() > 0) scanned.push_back(manifold);
    }
  }
  std::ranges::sort(scanned);
  sources.clear();
  for (auto manifold = scanned.begin(); manifold != scanned.end(); ++manifold) {
    // A manifold met through both of its bodies must become one source, or Measure would count its
    // points and impulse twice.
    if (manifold == scanned.begin() || manifold[-1] != *manifold) AddSource(**manifold);
  }
  found.clear();
  TouchesFromSources(solver, found);

  // A pair that is not open was found, if at all, as it was in the step before.
  now.clear();
  opened.clear();
  auto next = found.begin();
  // Merges two sorted lists into a sorted now. With before 1, 2, 3, found 2, 4, and only pair 1
  // not open, now becomes 1, 2, 4 and opened 2, 3, so 2 stays, 3 ends and 4 begins.
  for (const Touch& touch : before) {
    for (; next != found.end() && next->key < touch.key; ++next) now.push_back(*next);
    const bool isFound = next != found.end() && next->key == touch.key;
    if (IsOpen(touch.key)) {
      opened.push_back(touch);
    } else if (!isFound) {
      now.push_back(touch);
    }
  }
  for (; next != found.end(); ++next) now.push_back(*next);
  // A found pair that is not open has no counterpart in opened and would be announced as begun.
  // Now has its copy already, so found may be cut down.
  std::erase_if(found, [&](const Touch& touch) { return !IsOpen(touch.key); });
  CompareSteps(opened, found, [&](const Touch& touch, Phase phase) { Announce(touch, phase, solver); });
}

// Relies on awake and cleared being sorted, which UpdateTouches does first. The key holds one id
// in each half.
bool ContactTracker::IsOpen(uint64_t key) const {
  const auto first = static_cast<uint32_t>(key >> 32), second = static_cast<uint32_t>(key);
  return std::ranges::binary_search(awake, first) || std::ranges::binary_search(awake, second) ||
         std::ranges::binary_search(cleared, key);
}

void ContactTracker::Announce(const Touch& touch, Phase phase, const Solver& solver) {
  const std::array colliders{touch.sides[0].Find(), touch.sides[1].Find()};
  if (!colliders[0] || !colliders[1]) return;
  // The full scan also compares pairs of sleepers, and this keeps them as silent as the shorter
  // way does.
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
    // Turns a side of the touch into a side of the manifold: side 0 of a swapped source is the
    // manifold's body 1.
    const int own = side != source.swapped;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold.getContactPoint(i);
      const std::array colliders = CollidersAt(manifold, i);
      // Bullet's normal points from body 1 towards body 0, so after the flip it points from the
      // other side towards the receiver's own, and the summed impulse is the push that the
      // receiver got.
      const Vec3 normal = Rounded(own == 0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
      const Vec3 onOther = Rounded(own == 0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
      contact.points.push_back({onOther, normal, colliders[own]->collider, colliders[1 - own]->collider});
      contact.impulse += normal * static_cast<float>(point.getAppliedImpulse());
    }
  }
}

void ContactTracker::Deliver() {
  for (const Event& event : events) {
    // Looked up anew for each event, because an earlier handler may have removed the receiver or
    // either side. Handlers must not cause a Collect, which could grow events during this loop.
    if (!event.receiver || !event.own.Find() || !event.other.Find()) continue;
    Notices::TellContact(*event.receiver, CallbackFor(Callback::ContactBegins, event.phase), event.contact);
  }
  events.clear();
}

}  // namespace engine::physics
