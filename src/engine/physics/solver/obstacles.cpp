/*
 * Gives colliders that are not dynamic a body in the solver and keeps it where they are. An update
 * first settles the changed colliders, then admits mobile ones that a dynamic one has come near,
 * and last weeds the guests. Admission stamps a collider with the step counter and weeding reads
 * the stamp, so a guest that is still needed must be admitted again before the weeding.
 */
#include "engine/physics/solver/obstacles.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/simulation/body_state.h"

namespace engine::physics {
namespace {

constexpr btScalar kNear = 0.05;  // m
// Coming and going is dear, so a guest lingers for this many steps.
constexpr uint32_t kLinger = 20;

btTransform FrameOf(const Shape& shape) {
  const Vec3 offset = shape.form.kind == Kind::Terrain ? shape.form.bounds.center : kZero;
  return btTransform(Precise(shape.pose.rotation), Precise(shape.pose.position) + Precise(offset));
}

}  // namespace

void Obstacles::Remove(ColliderState& collider) {
  changed.Remove(collider);
  if (!collider.obstacle) return;
  solver.WakeAround(*collider.obstacle);
  Dismiss(collider);
}

void Obstacles::Admit(ColliderState& collider) {
  // Stamped even if it is in the solver already, which is what prolongs a guest's stay.
  collider.lastNeeded = step;
  if (collider.obstacle || collider.role == Role::Dynamic) return;
  collider.obstacle = std::make_unique<SolverBody>();
  // Parts and role must be set before `Add`, which files the body by their layers and by whether
  // it moves.
  collider.obstacle->Assemble({{&collider}});
  collider.obstacle->SetRole(collider.role);
  collider.obstacle->setCenterOfMassTransform(FrameOf(collider.shape));
  solver.Add(*collider.obstacle);
  if (collider.role == Role::Mobile) {
    // A guest comes and goes with the bodies near it, and has always been where it is now.
    solver.WakeOverlapped(*collider.obstacle);
    guests.Add(collider);
  } else {
    solver.WakeAround(*collider.obstacle);
  }
}

void Obstacles::Update(btScalar seconds) {
  // Guests come, go and move, and sleepers only wake, so the solver may look for sleepers in a map.
  const struct Mapping {
    Solver& solver;
    explicit Mapping(Solver& solver) : solver(solver) { solver.MapSleepers(); }
    ~Mapping() { solver.ForgetSleepers(); }
  } mapping(solver);
  changed.Drain([&](ColliderState& collider) { Settle(collider, seconds); });
  index.ForEachEncounter(rules, [&](Cluster& mobile, const Cluster& dynamic) { AdmitNeighbours(mobile, dynamic); });
  guests.Weed([&](ColliderState& guest) {
    // Last needed at step 100, a guest is still there at 120 and goes at 121.
    if (step - guest.lastNeeded > kLinger) return Dismiss(guest);
    if (!guest.body) return;
    const SolverBody& driver = guest.body->rigid;
    // The obstacle gets the velocity of that point of its driver: 0.5 m from the axis of a spin of
    // 2 rad/s, that is 1 m/s on top of the driver's own.
    const btVector3 arm = guest.obstacle->getCenterOfMassPosition() - driver.getCenterOfMassPosition();
    SolverBody& obstacle = *guest.obstacle;
    obstacle.setLinearVelocity(driver.getVelocityInLocalPoint(arm));
    obstacle.setAngularVelocity(driver.getAngularVelocity());
    if (!guest.body->IsDriven()) return;
    // Looks ahead over the coming step, so that sleepers in the way are awake before it is solved.
    btTransform arrival;
    btTransformUtil::integrateTransform(obstacle.getWorldTransform(), obstacle.getLinearVelocity(),
                                        obstacle.getAngularVelocity(), seconds, arrival);
    solver.WakePushed(obstacle, obstacle.getWorldTransform(), arrival, seconds);
  });
  ++step;
}

void Obstacles::Settle(ColliderState& collider, btScalar seconds) {
  if (!collider.obstacle) {
    if (collider.role == Role::Fixed && collider.IsSolid()) Admit(collider);
  } else if (const btTransform frame = FrameOf(collider.shape); !(frame == collider.obstacle->getWorldTransform())) {
    solver.Move(*collider.obstacle, frame, seconds);
  }
}

void Obstacles::AdmitNeighbours(Cluster& mobile, const Cluster& dynamic) {
  for (const ColliderState* visitor : dynamic.members) {
    if (!visitor->IsSolid() || !(rules.LayersMeeting(visitor->layer).bits & mobile.layers)) continue;
    Box reach = visitor->box;
    reach.Expand(Splat(kNear));
    if (!Intersect(reach, mobile.box)) continue;
    // Comes before the members' boxes are read, and only once a visitor reaches the cluster's own
    // box.
    mobile.PlaceMembers();
    for (ColliderState* host : mobile.members) {
      if (Intersect(reach, host->box) && host->IsSolid() && rules.MayCollide(*visitor, *host)) Admit(*host);
    }
  }
}

// Wakes nobody, so `Remove` does that first, while the body is still in the solver. Fixed
// colliders come here too, though they were never among the guests.
void Obstacles::Dismiss(ColliderState& collider) {
  guests.Remove(collider);
  solver.Remove(*collider.obstacle);
  collider.obstacle.reset();
}

}  // namespace engine::physics
