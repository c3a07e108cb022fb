/*
 * Binds the rig to a vehicle and puts the view at the pose of the active preset. Initialize and
 * Attach subscribe to the signals of the vehicle and its driver, through which a reset, a trailer
 * or a change of view comes back here. A pose is taken up at once by UpdateActiveCamera(true), or
 * gradually by MoveSoftly. Both record it in LocalCameraPos and RayDistance, from which the
 * obstacle check works.
 */
#include "driving/rig/camera_controller.h"

#include "app/extensions.h"
#include "driving/input/user_input.h"
#include "driving/vehicles/car_controller.h"
#include "driving/vehicles/trailer_controller.h"
#include "engine/core/preferences.h"
#include "engine/physics/body.h"

// Binding to a car, and the presets. What happens on every frame is in camera_motion.cpp.
namespace game::Drosk {
namespace {

constexpr float kArrivedSquared = 1e-10f;
constexpr float kAlignedDot = 0.999999f;

Pose TakePose(SceneObject& marker) {
  marker.Destroy();
  return {marker.LocalPosition(), marker.LocalRotation()};
}

}  // namespace

void CameraPreset::Init() {
  const Pose smallest = TakePose(*MinCameraLocalPosition);
  const Pose largest = MaxCameraLocalPosition ? TakePose(*MaxCameraLocalPosition) : smallest;
  GetMinLocalPosition = smallest.position;
  GetMinLocalRotation = smallest.rotation;
  GetMaxLocalPosition = largest.position;
  GetMaxLocalRotation = largest.rotation;
}

Pose CameraPreset::PoseFor(float vehicleSize) const {
  // With sizes 4 to 12, a vehicle of size 6 gives t = 0.25, a quarter of the way to the largest
  // pose.
  const float t = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, vehicleSize);
  return {Lerp(GetMinLocalPosition, GetMaxLocalPosition, t), Lerp(GetMinLocalRotation, GetMaxLocalRotation, t)};
}

void CameraController::WhenCreated() {
  for (CameraPreset& preset : CameraPresets) preset.Init();
  // The index starts at -1, for which ActivePreset would throw, so it is set before the update.
  ActivePresetIndex = 0;
  UpdateActiveCamera(true);
}

bool CameraController::Initialize(Ref<VehicleController> vehicle) {
  // The old subscriptions go first, while Car and Vehicle still refer to what they were made on.
  if (Car) Car->OnConnectTrailer.Forget(*this);
  if (Vehicle) Vehicle->ResetVehicleAction.Forget(*this);
  if (!InitializePlayer::Initialize(vehicle)) return false;
  if (Car) Car->OnConnectTrailer.Listen(*this, &CameraController::SoftMoveCamera);
  Vehicle->ResetVehicleAction.Listen(*this, &CameraController::OnResetCar);
  // A rig that is bound in the middle of a frame is drawn before it starts.
  JumpBehindVehicle();
  return true;
}

void CameraController::WhenStarted() {
  hasStarted = true;
  if (TargetVehicle && !IsInitialized) Initialize(TargetVehicle);
  Start(Attach());
}

void CameraController::WhenEnabled() {
  // Enabling before the start is left to WhenStarted, so that Attach is not started twice.
  if (hasStarted) Start(Attach());
}

Routine CameraController::Attach() {
  while (!Vehicle) co_await NextFrame();
  JumpBehindVehicle();
  while (!Car || !Car->CarControl) co_await NextFrame();
  // Attach runs again on a later enabling, and a second subscription would make one press advance
  // two presets.
  if (UserControl) UserControl->OnChangeViewAction.Forget(*this);
  UserControl = Car->CarControl.As<UserInput>();
  if (UserControl) UserControl->OnChangeViewAction.Listen(*this, &CameraController::SetNextCamera);
}

void CameraController::JumpBehindVehicle() {
  // With the previous point and speed set to the present ones, the next frame and step see no
  // sudden change.
  PrevTargetPoint = TargetPoint();
  PrevCarSpeed = Vehicle->CurrentSpeed;
  CurrentDistanceAfterMouseMove = 0;
  Object().SetPose(TargetPoint(), kNoRotation);
  FaceWithVehicle();
  ActivePresetIndex = preferences::GetInt(PresetKey(), 0, 0, Count(CameraPresets) - 1);
  UpdateActiveCamera(true);
}

void CameraController::FaceWithVehicle() {
  TargetHorizontalRotation =
      Vehicle ? LookRotation(VectorExtentions::ZeroHeight(Vehicle->Object().Forward())) : kNoRotation;
  TargetVerticalRotation = 0;
  HorizontalRotation->SetRotation(TargetHorizontalRotation);
  VerticalRotation->SetLocalRotation(kNoRotation);
  CurrentManualRotationAngle = TargetManualRotationAngle = HorizontalRotation->Angles().y;
}

Vec3 CameraController::TargetPoint() {
  if (!Vehicle || !Vehicle->RB) return Position();
  // The point is worked out once a frame; later calls get the stored one until CurrentFrame is set
  // to -1.
  if (std::exchange(CurrentFrame, clocks::Frame()) != clocks::Frame()) {
    _TargetPoint = Vehicle->Object().PointToWorld(Vehicle->Bounds.center);
    if (ActivePreset().EnableVelocityOffset)
      _TargetPoint += Vehicle->RB->Velocity() * ActivePreset().VelocityMultiplier;
  }
  return _TargetPoint;
}

void CameraController::OnResetCar() {
  // The reset may have moved the car since the point was stored. PrevTargetPoint takes the new one
  // too, so that Follow does not smooth across the jump.
  CurrentFrame = -1;
  Object().SetPosition(PrevTargetPoint = TargetPoint());
  if (ActivePreset().EnableRotation) UpdateActiveCamera(true);
}

std::string CameraController::PresetKey() const { return fmt::format("CameraIndex{}", PlayerIndex); }

float CameraController::SizeWithTrailer() const {
  if (!Car) return 0;
  return Car->Size + (Car->ConnectedTrailer ? Car->ConnectedTrailer->Size : 0);
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
  // Kept squared for AimAlongTravel, which compares squared lengths: a distance of 2 is stored as
  // 4.
  SqrMinDistance = Square(ActivePreset().MinDistanceForRotation);
  if (!fastCameraRotation) return;
  if (ActivePreset().EnableRotation) FaceWithVehicle();
  const Pose view = ActivePreset().PoseFor(SizeWithTrailer() + (Car ? Car->sizeOffset : 0));
  CameraViewTransform->SetLocalPose(view.position, view.rotation);
  LocalCameraPos = view.position;
  RayDistance = Length(view.position);
}

void CameraController::SetNextCamera() {
  ActivePresetIndex = (ActivePresetIndex + 1) % Count(CameraPresets);
  preferences::SetInt(PresetKey(), ActivePresetIndex);
  SoftMoveCamera();
}

void CameraController::SoftMoveCamera() {
  UpdateActiveCamera(false);
  // Two moves running together would both write the view's pose.
  softMove.Stop();
  softMove = Start(MoveSoftly());
}

Routine CameraController::MoveSoftly() {
  const Pose target = ActivePreset().PoseFor(SizeWithTrailer());
  // The start is LocalCameraPos, because the transform itself may be displaced by an obstacle or
  // by acceleration.
  Pose view{LocalCameraPos, CameraViewTransform->LocalRotation()};
  // A quaternion and its negation are the same orientation, hence the absolute value of the dot
  // product.
  while (LengthSquared(view.position - target.position) >= kArrivedSquared ||
         std::abs(Dot(view.rotation, target.rotation)) <= kAlignedDot) {
    // At 5 per second and 0.02 s the share is 0.1 of what remains, so the move slows towards its
    // end.
    const float share = ChangeCameraSpeed * clocks::Delta();
    view = {Lerp(view.position, target.position, share), Lerp(view.rotation, target.rotation, share)};
    CameraViewTransform->SetLocalPose(view.position, view.rotation);
    LocalCameraPos = view.position;
    RayDistance = Length(view.position) + DistanceToObstacle;
    // AfterMovement leaves both of these to this routine while it runs.
    if (!CheckObstacles()) ApplyGForce();
    co_await EndOfFrame();
  }
  RayDistance = Length(view.position);
}

}  // namespace game::Drosk
