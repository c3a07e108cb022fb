#pragma once

#include "driving/damage/damageable_object.h"
#include "driving/wheels/ground_config.h"
#include "engine/physics/wheel_collider.h"

namespace game::Drosk {

class VehicleController;

// A wheel of a vehicle, beside its WheelCollider. It smooths the tyre's slip for sound and effects, takes its grip
// from the surface under it, and poses its model. Damage bends the model, and at last it falls off.
class Wheel : public MoveableDO {
 public:
  static constexpr float TemperatureChangeSpeed = 0.1f;  // per second

  float SteerPercent = 0;  // a factor on the car's steering angle
  bool DriveWheel = false;
  float MaxBrakeTorque = 0;
  bool HandBrakeWheel = false;
  Ref<SceneObject> WheelView;      // its children are what bends, and it holds a disabled mesh collider
  Ref<SceneObject> BrakeSupport;   // a caliper, which steers but does not spin; optional
  float MaxVisualDamageAngle = 5;  // degrees of bend for its whole health
  bool StopEmitFX = false;         // it leaves no skid marks

  // Found at creation.
  Ref<VehicleController> Vehicle;
  Ref<engine::WheelCollider> WheelCollider;
  Vec3 LocalPositionOnAwake;

  // As of the latest step.
  float CurrentForwardSlip = 0;
  float CurrentSidewaysSlip = 0;
  float SlipNormalized = 0;    // 0 at the peak of grip, 1 where it has levelled out
  float WheelTemperature = 0;  // 0..1
  Vec3 HitPoint;
  // Of the wheel itself, in the world, when the vehicle was last visible.
  Vec3 position;
  Quat rotation;

  float RPM() const { return WheelCollider->Rpm(); }
  float Radius() const { return WheelCollider->radius; }
  bool IsGrounded() const { return !IsDead() && WheelCollider->IsGrounded(); }
  bool IsSteeringWheel() const { return !Approximately(SteerPercent, 0); }
  float CurrentMaxSlip() const { return std::max(CurrentForwardSlip, CurrentSidewaysSlip); }
  bool HasForwardSlip() const { return CurrentForwardSlip > WheelCollider->forwardFriction.asymptoteSlip; }
  bool HasSideSlip() const { return CurrentSidewaysSlip > WheelCollider->sidewaysFriction.asymptoteSlip; }
  bool IsSliding() const { return HasForwardSlip() || HasSideSlip(); }
  const WheelHit& GetHit() const { return Hit; }

  static Asset<GroundConfig> DefaultGroundConfig();
  const Asset<GroundConfig>& CurrentGroundConfig() const { return _CurrentGroundConfig; }
  void SetCurrentGroundConfig(Asset<GroundConfig> config);

  // Only a drive wheel takes it, unless forced.
  void SetMotorTorque(float torque, bool forceSetTroque = false);
  void SetSteerAngle(float angle);
  void SetHandBrake(bool handBrake) { SetBrakeTorque(handBrake && HandBrakeWheel ? 1 : 0); }
  // 0..1 of MaxBrakeTorque.
  void SetBrakeTorque(float brake) { WheelCollider->brakeTorque = MaxBrakeTorque * brake; }

  void SetDamage(float damage) override;

 protected:
  void WhenCreated() override;
  void EachStep() override;
  void EachFrame() override;
  void DoDeath() override;
  // Shows `position` and `rotation`.
  virtual void PoseModel();

 private:
  void Touch(const WheelHit& hit);
  void ClearSlip();
  // Forgets the ground, as when it is in the air.
  void LeaveGround();

  Asset<GroundConfig> _CurrentGroundConfig;
  Refs<SceneObject> ViewChilds;
  WheelHit Hit;
};

bool AnyGrounded(const Refs<Wheel>& wheels);

}  // namespace game::Drosk
