#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/simulation/keep_together.h"
#include "engine/physics/simulation/pose_track.h"
#include "engine/physics/solver/solver_body.h"

namespace engine::physics {

class JointState;

// The physics system's side of a Body: its mass, the forces on it and its motion through one step.
struct BodyState : KeptTogether {
  // What has been asked of it since the last step.
  struct Push {
    btVector3 acceleration = Splat(0);
    btVector3 velocityChange = Splat(0);

    btVector3 Take(btScalar seconds);
  };
  struct SubSteps {
    float speedThreshold = 5;  // m/s
    int below = 12, above = 8;
  };

  Body& body;
  SceneObject* object = nullptr;  // while it is live
  const uint64_t serial;
  uint32_t id = 0;  // among those of colliders
  int depth = 0;    // in the hierarchy
  BodySettings settings;
  Axes frozenPosition, frozenRotation;
  bool massIsStale = true;
  Seat moverSeat, rebuildSeat, restSeat;
  PoseTrack track;
  std::optional<Vec3> targetPosition;
  std::optional<Quat> targetRotation;
  Push linear, angular;
  btVector3 velocityGain = Splat(0);    // from this step's forces
  btVector3 velocityBefore = Splat(0);  // as it entered the solver

  std::optional<Vec3> customCenter, customInertia;
  Vec3 center;  // of mass, in the object's axes, scaled
  Vec3 inertia = kOne;
  float size = 0;  // m, about as far as its mass lies from the centre
  // Its bulkiest collider, by which it is kept from passing through things, and where that lies from the centre.
  ColliderState* core = nullptr;
  Vec3 coreOffset;
  float coreRadius = 0;  // inner, as it was weighed
  uint32_t massRevision = 0;

  std::vector<ColliderState*> colliders;
  Cluster cluster;
  Cluster limbs;                    // those that hang from it, if it is the hips of a ragdoll
  std::vector<JointState*> joints;  // at either end
  std::vector<const BodyState*> spared;
  int ragdollJoints = 0;
  int constraints = 0;  // of its joints, those that are in the solver
  SubSteps subSteps;
  Interest contactInterest;
  SolverBody rigid;

  BodyState(Body& body, BodySettings settings);

  bool IsLive() const { return object != nullptr; }
  bool IsDynamic() const { return !settings.kinematic; }
  // Read without reaching for the core, which every step asks of every body, unless it has changed since.
  float CoreRadius() const { return massIsStale ? core->shape.form.InnerRadius() : coreRadius; }
  bool IsAwake() const { return IsDynamic() && rigid.isActive(); }
  bool IsAsleep() const { return IsDynamic() && !rigid.isActive(); }
  // Kinematic, and on its way to a target.
  bool IsDriven() const {
    return !IsDynamic() && !(rigid.getLinearVelocity().isZero() && rigid.getAngularVelocity().isZero());
  }
  // Whether it lets this collider of another body pass through it.
  bool Spares(const ColliderState& other) const { return Contains(spared, other.body) || other.carrier == Ref(body); }
  btTransform FrameAt(const Pose& pose) const;

  // Works out centre and inertia from the colliders.
  void Weigh();
  // Hands mass, inertia and frozen axes to the solver.
  void ApplyMass();
  std::vector<SolverBody::Part> SolidParts() const;
  void Halt();

  // The first half of a step: forces become velocity, or a kinematic body's target does.
  void Accelerate(btScalar seconds, const btVector3& gravity);
  // Where it would be after so long.
  btTransform Advanced(btScalar seconds) const;
  void ArriveAt(const btTransform& frame);
  Pose TakeTarget();

 private:
  void AimAtTarget(btScalar seconds);
};

// The nearest enabled Body on the object or above it.
Body* NearestBody(const SceneObject* object);
// The same among those that take part in the simulation.
BodyState* NearestLiveBody(const SceneObject* object);

}  // namespace engine::physics
