#pragma once

#include <memory>

#include "engine/physics/simulation/keep_together.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
struct BodyState;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct Axes {
  bool x = false, y = false, z = false;

  bool operator==(const Axes&) const = default;
};
inline constexpr Axes kNoAxes{};
inline constexpr Axes kAllAxes{true, true, true};

struct BodySettings {
  float mass = 1;             // kg
  float drag = 0;             // per second: terminal speed is force / mass / drag
  float angularDrag = 0.05f;  // per second
  bool gravity = true;
  bool kinematic = false;
  bool interpolated = false;
  bool continuous = false;  // swept on every step, so that it cannot pass through things
};

// A rigid body made of the colliders of its object and of the children that have no body of their own. Everything
// can be read and set at any time, awake or not. Setting the object's pose teleports it. Angular velocity is in
// radians per second, and at most 7. A value that is not finite is refused with a logged error.
class Body : public Component, public physics::KeptTogether {
 public:
  explicit Body(BodySettings settings = {});
  ~Body() override;

  float Mass() const;
  float Drag() const;
  float AngularDrag() const;
  bool UsesGravity() const;
  bool IsKinematic() const;
  bool IsInterpolated() const;
  void SetMass(float mass);
  void SetDrag(float drag);
  void SetAngularDrag(float drag);
  void SetUsesGravity(bool gravity);
  void SetKinematic(bool kinematic);
  void SetInterpolated(bool interpolated);
  void SetContinuous(bool continuous);
  void FreezePosition(Axes worldAxes);
  void FreezeRotation(Axes axes);

  // The centre and the inertia follow the colliders until they are set. In the object's frame, unscaled.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local);
  void SetInertia(Vec3 diagonal);
  Vec3 WorldCenterOfMass() const;

  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  Vec3 VelocityAt(Vec3 worldPoint) const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);

  // In world axes. Forces act during the next step; a kinematic body ignores them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddVelocity(Vec3 change) { AddForce(change, ForceMode::VelocityChange); }
  // Away from the centre, fading to nothing at the radius (0: no fading). `lift` lowers the apparent centre.
  void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

  // The solver's pose, which an interpolated object trails during the frame.
  Pose SolverPose() const;
  // Arrives during the next step; a kinematic body carries and pushes what it touches on the way.
  void MoveTo(Vec3 position);
  void TurnTo(Quat rotation);

  bool IsAsleep() const;
  void Wake();

  // For the physics system.
  physics::BodyState& State() const { return *state; }

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenParentChanges() override;

 private:
  // Its state, with pose and mass up to date.
  physics::BodyState& Current() const;
  bool Accepts(bool finite, const char* what) const;

  std::unique_ptr<physics::BodyState> state;
};

// Interpolates an object that has no body but is moved in steps, such as a camera rig.
class StepInterpolation : public Component {
 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
