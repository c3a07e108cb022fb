#include "engine/physics/solver/tunnelling.h"

#include "engine/physics/simulation/casts.h"

namespace engine::physics {
namespace {

// Of the core's inner radius. Both leave the body a little way in, so that the solver is sure to find the contact.
constexpr btScalar kProbeShare = 0.8;
constexpr btScalar kClearanceShare = 0.8;
// Of the clearance. The rest of a ragdoll can press a limb through the ground in several short steps.
constexpr btScalar kJointedShare = 0.3;

}  // namespace

void CloseInOnTarget(BodyState& body, btScalar seconds, Registry& registry) {
  if (!body.core) return;
  const ColliderState& core = *body.core;
  const btVector3 travel = body.rigid.getLinearVelocity() * seconds;
  const btScalar radius = body.CoreRadius() * kProbeShare;
  if (travel.length() <= radius) return;

  btTransform frame = body.rigid.getWorldTransform();
  const Convex probe = Convex::Sphere(frame(Precise(body.coreOffset)), radius);
  const Path path(probe.center, travel.normalized(), travel.length(), Splat(radius));
  const Wanted solids{.layers = registry.rules.LayersMeeting(core.layer), .triggers = false, .except = &body.cluster};
  const auto hit = FirstHit(registry.index, path, solids, [&](const ColliderState& other, const Path& rest) {
    // What flies along with it, like the next bullet of a burst, will be gone by the time that it gets there.
    const btScalar flight = other.body ? other.body->rigid.getLinearVelocity().dot(path.direction) * seconds : 0;
    const bool inTheWay = flight < path.length / 2 && registry.rules.MayCollide(core, other);
    return inTheWay ? other.shape.Sweep(probe, rest, Overlapped::Skip) : std::nullopt;
  });
  if (!hit) return;
  frame.getOrigin() += path.direction * hit->distance;
  body.rigid.setCenterOfMassTransform(frame);
  registry.obstacles.Admit(*hit->collider);
}

btTransform StoppedByScenery(const BodyState& body, btTransform destination, const Registry& registry) {
  if (!body.core) return destination;
  const ColliderState& core = *body.core;
  const btVector3 offset = Precise(body.coreOffset), start = body.rigid.getWorldTransform()(offset);
  const btVector3 travel = destination(offset) - start;
  const btScalar clearance = body.CoreRadius() * kClearanceShare;
  const btScalar harmless = clearance * (body.constraints > 0 ? kJointedShare : 1);
  if (travel.length2() <= harmless * harmless) return destination;

  const Path path(start, travel.normalized(), travel.length());
  const Wanted scenery{.layers = registry.rules.LayersMeeting(core.layer), .triggers = false, .dynamic = false};
  const auto hit = FirstHit(registry.index, path, scenery, [&](const ColliderState& other, const Path& rest) {
    const bool staysPut = !other.body || !other.body->IsDriven();
    return staysPut && registry.rules.MayCollide(core, other) ? other.shape.Pierce(rest) : std::nullopt;
  });
  if (hit) destination.getOrigin() += hit->point + hit->normal * clearance - destination(offset);
  return destination;
}

}  // namespace engine::physics
