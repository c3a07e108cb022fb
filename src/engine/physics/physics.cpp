/*
 * Answers casts and overlap queries from the current simulation's collider index, and changes
 * which colliders may meet. Queries reach the index through CurrentIndex, which flushes the
 * registry first, so that they do not read it with changes still pending. Input that cannot be
 * used gives an empty result rather than an error. The calls that change what meets note it in the
 * index only when something really differs, and those for layers and for pairs also rebuild
 * bodies.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/simulation.h"

namespace engine::physics {
namespace {

// Caps lengths and radii, so that a cast of infinite length still has a finite path.
constexpr float kFarthest = 1e9f;  // m

const ColliderIndex& CurrentIndex() {
  Registry& registry = Simulation::Current().registry;
  registry.Flush();
  return registry.index;
}

Wanted WantedBy(QueryFilter filter) {
  return {.layers = filter.layers, .triggers = filter.triggers == Triggers::Include};
}

// A ray, or a ball on its way.
class Cast {
 public:
  // A negative radius becomes 0, which makes a plain ray. A zero direction, a length that is zero,
  // negative or NaN, or any other input that is not finite leaves goesSomewhere false, and the
  // cast then hits nothing; an infinite length is allowed and capped.
  Cast(const Ray& ray, float radius, float length)
      : radius(std::max(radius, 0.f)),
        path(Precise(ray.origin), UnitOr(Precise(ray.direction), Splat(0)), std::min(length, kFarthest),
             Splat(this->radius)),
        goesSomewhere(IsFinite(ray.origin) && IsFinite(ray.direction) && IsFinite(radius) && length > 0 &&
                      !path.direction.isZero()) {}

  std::optional<RayHit> First(QueryFilter filter) const {
    if (!goesSomewhere) return std::nullopt;
    const std::optional<Hit> hit = FirstHit(CurrentIndex(), path, WantedBy(filter), *this);
    return hit ? std::optional(Published(*hit)) : std::nullopt;
  }

  std::vector<RayHit> All(QueryFilter filter) const {
    if (!goesSomewhere) return {};
    std::vector<Hit> hits;
    CurrentIndex().Along(path, WantedBy(filter), [&](ColliderState& collider) {
      if (const std::optional<Meeting> meeting = (*this)(collider, path)) hits.push_back({*meeting, &collider});
    });
    // Nearest first; the serial settles equal distances, so that the order does not depend on how
    // the index was walked.
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.distance, hit.collider->serial); });
    std::vector<RayHit> published(hits.size());
    std::ranges::transform(hits, published.begin(), Published);
    return published;
  }

  std::optional<Meeting> operator()(const ColliderState& collider, const Path& rest) const {
    // A ray has no thickness, so it is tested against the shape directly, while a ball is swept as
    // a sphere.
    if (radius == 0) return collider.shape.Pierce(rest);
    return collider.shape.Sweep(Convex::Sphere(rest.origin, radius), rest, Overlapped::Skip);
  }

 private:
  static RayHit Published(const Hit& hit) {
    return {hit.collider->collider, hit.collider->BodyRef(), Rounded(hit.point), Rounded(hit.normal),
            static_cast<float>(hit.distance)};
  }

  // The order of these members matters: path is built from radius, and goesSomewhere looks at
  // path.
  float radius;
  Path path;
  bool goesSomewhere;
};

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float length, QueryFilter filter) {
  return Cast(ray, 0, length).First(filter);
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, QueryFilter filter) {
  // The direction need not have unit length, as Cast normalises it. If both points are the same
  // the length is 0 and nothing is hit.
  return CastRay({from, to - from}, Distance(from, to), filter);
}

std::optional<RayHit> CastSphere(const Ray& ray, float radius, float length, QueryFilter filter) {
  return Cast(ray, radius, length).First(filter);
}

std::vector<RayHit> CastRayAll(const Ray& ray, float length, QueryFilter filter) {
  return Cast(ray, 0, length).All(filter);
}

std::vector<RayHit> CastSphereAll(const Ray& ray, float radius, float length, QueryFilter filter) {
  return Cast(ray, radius, length).All(filter);
}

Refs<Collider> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  // A capsule whose ends coincide is a sphere.
  return OverlapCapsule(center, center, radius, filter);
}

Refs<Collider> OverlapCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter) {
  // Written as a negation so that a NaN radius is refused too; 0 is accepted.
  if (!IsFinite(from) || !IsFinite(to) || !(radius >= 0)) return {};
  // Half the way between the ends: from y 0 to y 4 the arm is 2 and the centre lies at y 2.
  const btVector3 arm = (Precise(to) - Precise(from)) / 2;
  const Convex capsule = Convex::Capsule(Precise(from) + arm, arm, std::min(radius, kFarthest));
  std::vector<const ColliderState*> found;
  // The bounds only pick candidates; the exact test against each shape decides.
  CurrentIndex().Within(capsule.Bounds(), WantedBy(filter), [&](const ColliderState& collider) {
    if (collider.shape.Overlaps(capsule)) found.push_back(&collider);
  });
  // Sorting by serial keeps the result independent of the order in which the index yields
  // colliders.
  std::ranges::sort(found, {}, &ColliderState::serial);
  Refs<Collider> colliders;
  colliders.reserve(found.size());
  for (const ColliderState* collider : found) colliders.push_back(collider->collider);
  return colliders;
}

std::vector<Ref<Collider>> TakeSceneryChanges() { return Simulation::Current().registry.TakeSceneryChanges(); }

void StopSceneryChanges() { Simulation::Current().registry.StopSceneryChanges(); }

Vec3 Gravity() { return {0, -9.81f, 0}; }

void SetLayersCollide(int a, int b, bool collide) {
  Registry& registry = Simulation::Current().registry;
  // Leaves early because the rest is costly: it rebuilds every moving and every resting body.
  if (registry.rules.LayersMeeting(a).Has(b) == collide) return;
  registry.rules.SetLayersMeet(a, b, collide);
  registry.index.changes.NoteEverywhere();
  for (BodyState* mover : registry.movers) registry.Rebuild(*mover);
  for (BodyState* sleeper : registry.resting) registry.Rebuild(*sleeper);
}

// Replaces what an earlier call set for this trigger and does not add to it. Repeating the same
// values returns early, so that nothing is made to look again for no reason.
void Disregard(Collider& trigger, LayerMask layers, Ref<Collider> exception) {
  ColliderState& state = trigger.State();
  if (state.disregarded.bits == layers.bits && state.regarded == exception) return;
  state.disregarded = layers;
  state.regarded = exception;
  // Triggers that have seen nothing change near them do not look again.
  Simulation::Current().registry.index.changes.Note(state.box, kAllLayers.bits);
}

void IgnorePair(Collider& a, Collider& b, bool ignore) {
  // Each collider lists the other, so the same work is done twice with the roles swapped.
  for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    ColliderState& state = one->State();
    DropDestroyed(state.ignored);
    // True only if the list really changed, so ignoring a pair twice rebuilds nothing the second
    // time.
    const bool changed = ignore ? AddUnique(state.ignored, other) : Remove(state.ignored, other);
    if (changed) Simulation::Current().registry.index.changes.NoteEverywhere();
    // A body that is new to the solver finds its pairs afresh.
    if (changed && state.body && other->State().cluster) Simulation::Current().registry.Rebuild(*state.body);
  }
}

}  // namespace engine::physics
