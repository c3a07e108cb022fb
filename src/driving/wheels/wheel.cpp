/*
 * Follows one wheel from contact to picture. Each step reads the collider's hit, smooths the slip
 * and picks the ground's grip, or clears the slip and returns to the default ground when nothing
 * is touched; the temperature then follows from that slip. Frames only pose the model, and only
 * while the vehicle is visible. Death stops both and lets the model go as a body of its own.
 */
#include "driving/wheels/wheel.h"

#include "driving/vehicles/vehicle_controller.h"
#include "driving/wheels/ground_detection.h"

namespace game::Drosk {
namespace {

constexpr float kSubStepSpeed = 40;  // m/s
constexpr int kSlowSubSteps = 13;
constexpr int kFastSubSteps = 8;

float Smoothed(float previous, float slip) { return (previous + std::abs(slip)) / 2; }

float PastPeak(float slip, const FrictionCurve& curve) {
  // With the peak at 0.4 and the level part from 0.8, a slip of 0.6 gives 0.5.
  return InverseLerp(curve.extremumSlip, curve.asymptoteSlip, slip);
}

}  // namespace

bool AnyGrounded(const Refs<Wheel>& wheels) {
  return std::ranges::any_of(wheels, [](Ref<Wheel> wheel) { return wheel && wheel->IsGrounded(); });
}

Asset<GroundConfig> Wheel::DefaultGroundConfig() { return GroundDetection::GetDefaultGroundConfig(); }

void Wheel::SetCurrentGroundConfig(Asset<GroundConfig> config) {
  if (config == _CurrentGroundConfig) return;
  _CurrentGroundConfig = std::move(config);
  // An empty config is remembered, but the collider keeps the stiffness it had.
  if (!_CurrentGroundConfig) return;
  WheelCollider->forwardFriction.stiffness = _CurrentGroundConfig->WheelStiffness;
  WheelCollider->sidewaysFriction.stiffness = _CurrentGroundConfig->WheelStiffness;
}

void Wheel::SetMotorTorque(float torque, bool forceSetTroque) {
  if (DriveWheel || forceSetTroque) WheelCollider->motorTorque = torque;
}

void Wheel::SetSteerAngle(float angle) {
  if (IsSteeringWheel()) WheelCollider->steerAngle = SteerPercent * angle;
}

void Wheel::SetDamage(float damage) {
  MoveableDO::SetDamage(damage);
  // The turn adds to the bend of earlier hits. With 100 health and 5 degrees at most, a clamped
  // damage of 20 adds 1 degree.
  const Quat bend = AngleAxis(MaxVisualDamageAngle * Ratio(GetClampedDamage(damage), InitHealth), kUp);
  for (SceneObject& model : Alive(ViewChilds)) model.TurnLocally(bend);
}

void Wheel::WhenCreated() {
  Vehicle = GetInParents<VehicleController>();
  if (!Vehicle) {
    // The rest of creation is skipped, so WheelCollider stays empty and no step or frame may run.
    SetEnabled(false);
    DestroyComponent();
    return;
  }
  WheelCollider = Get<engine::WheelCollider>();
  WheelCollider->SetSubSteps(kSubStepSpeed, kSlowSubSteps, kFastSubSteps);
  LocalPositionOnAwake = Object().LocalPosition();
  InitDamageObject();
  ViewChilds = WheelView->Children();
  // This writes the stiffness into the collider, so the collider has to be found first.
  SetCurrentGroundConfig(DefaultGroundConfig());
  Vehicle->ResetVehicleAction.Listen(*this, &Wheel::LeaveGround);
}

void Wheel::EachStep() {
  if (const std::optional<WheelHit> hit = WheelCollider->GroundHit(); hit && hit->collider) {
    Touch(*hit);
  } else {
    LeaveGround();
  }
  // Comes after the contact is handled, so it judges this step's slip. At 0.1 a second, a cold
  // tyre needs 10 seconds of sliding to reach 1.
  WheelTemperature = MoveTowards(WheelTemperature, IsSliding() ? 1 : 0, TemperatureChangeSpeed * clocks::Delta());
}

void Wheel::EachFrame() {
  if (!Vehicle->VehicleIsVisible()) return;
  const Pose pose = WheelCollider->WorldPose();
  position = pose.position;
  rotation = pose.rotation;
  PoseModel();
}

void Wheel::PoseModel() {
  WheelView->SetPose(position, rotation);
  if (!BrakeSupport) return;
  BrakeSupport->SetPosition(position);
  // Takes the steering angle alone, as the wheel's rotation would make the caliper spin.
  BrakeSupport->SetLocalRotation(AngleAxis(WheelCollider->steerAngle, kUp));
}

void Wheel::DoDeath() {
  MoveableDO::DoDeath();
  // Once the wheel is disabled no step will refresh the slip, so the last values would otherwise
  // linger.
  ClearSlip();
  Hit = {};
  SetEnabled(false);
  WheelCollider->SetEnabled(false);

  // The model must leave the vehicle before it gets its own body, so that it moves freely. Its
  // mesh collider, off until now, gives that body a shape.
  WheelView->SetParent(nullptr);
  if (const auto collider = WheelView->GetInChildren<MeshCollider>(Search::WithInactive)) collider->SetEnabled(true);
  WheelView->Add<Body>(BodySettings{.mass = WheelCollider->mass});
}

void Wheel::Touch(const WheelHit& hit) {
  Hit = hit;
  HitPoint = hit.point;
  CurrentForwardSlip = Smoothed(CurrentForwardSlip, hit.forwardSlip);
  CurrentSidewaysSlip = Smoothed(CurrentSidewaysSlip, hit.sidewaysSlip);
  // The worse of the two directions counts, so a wheel that spins straight ahead is slipping as
  // much as one that slides sideways.
  SlipNormalized = std::max(PastPeak(CurrentForwardSlip, WheelCollider->forwardFriction),
                            PastPeak(CurrentSidewaysSlip, WheelCollider->sidewaysFriction));
  const Ref<IGroundEntity> ground = GroundDetection::GetGroundEntity(hit.collider->Object());
  // The surface is asked for at the point of contact, since one object, such as a terrain, may
  // have several.
  SetCurrentGroundConfig(ground ? ground->GetGroundConfig(hit.point) : DefaultGroundConfig());
}

void Wheel::ClearSlip() { CurrentForwardSlip = CurrentSidewaysSlip = SlipNormalized = 0; }

void Wheel::LeaveGround() {
  ClearSlip();
  SetCurrentGroundConfig(DefaultGroundConfig());
}

}  // namespace game::Drosk
