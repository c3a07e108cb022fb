/*
 * Steers the rig for particular kinds of vehicle. Each controller first decides in Initialize
 * whether it accepts the target, and collects the parts that it needs from it. The updates then
 * move the rig towards the current anchor and ease the field of view towards a wider one as the
 * engines boost.
 */
#include "combat/camera/vehicle_camera_controllers.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {

void VehicleCameraController::SetCamera(CameraEntity& entity) {
  CameraController::SetCamera(entity);
  vehicleCamera = entity.Get<VehicleCamera>();
  if (vehicleCamera) return;
  log::Error(
      "Cannot use a Vehicle Camera Controller with the Camera Entity component. Must be used with Vehicle Camera "
      "instead.");
}

bool VehicleCameraController::Initialize(CameraTarget& target) {
  const Ref<Vehicle> vehicle = target.Get<Vehicle>();
  // A target that is no vehicle is refused, and so is every vehicle when classes are specified but
  // the list is empty.
  return vehicle && (!specifyCompatibleVehicleClasses || Contains(compatibleVehicleClasses, vehicle->vehicleClass));
}

void VehicleCameraController::WidenWithBoost(const Engines& engines, float boostFieldOfView, float share) {
  // With a default of 60, a boost view of 80 and half boost, 70 is wanted; a share of 0.1 then
  // moves 60 to 61. Without boost the view eases back to the default.
  const float wanted = std::lerp(cameraEntity->defaultFieldOfView, boostFieldOfView, engines.BoostInputs().z);
  cameraEntity->SetFieldOfView(Lerp(cameraEntity->mainCamera->fieldOfView, wanted, share));
}

bool CapitalShipCameraController::Initialize(CameraTarget& target) {
  if (!VehicleCameraController::Initialize(target)) return false;
  engines = target.Get<VehicleEngines3D>();
  return static_cast<bool>(engines);
}

void CapitalShipCameraController::CameraControllerUpdate() {
  // This replaces the inherited FollowInFrame, while following in steps stays inherited.
  if (engines) WidenWithBoost(*engines, boostFieldOfView, boostFieldOfViewLerpSpeed);
}

namespace Space {

bool SpaceFighterCameraController::Initialize(CameraTarget& target) {
  if (!VehicleCameraController::Initialize(target)) return false;
  // Both parts are optional: without a body the camera does not swing, and without engines the
  // view does not widen.
  vehicleRigidbody = target.Get<Body>();
  vehicleEngines = target.Get<Engines>();
  return true;
}

void SpaceFighterCameraController::CameraControllerFixedUpdate() {
  const Ref<CameraViewTarget> anchor = cameraEntity->CurrentViewTarget();
  if (!anchor) return;
  const Vec3 swungAnchor = anchor->Object().PointToWorld(kRight * Swing(*anchor));
  cameraEntity->Object().SetPose(Lerp(cameraEntity->Position(), swungAnchor, anchor->positionFollowStrength),
                                 Slerp(Rotation(), anchor->Rotation(), anchor->rotationFollowStrength));
}

float SpaceFighterCameraController::Swing(const CameraViewTarget& anchor) const {
  if (!vehicleRigidbody) return 0;
  // The spin is taken along the anchor's axes. With both coefficients at 1, a yaw of 0.5 and a
  // roll of 0.2 give 0.3 metres to the anchor's right.
  const Vec3 spin = anchor.Object().DirectionToLocal(vehicleRigidbody->AngularVelocity());
  return anchor.yawLateralOffset * spin.y - anchor.spinOffsetCoefficient * spin.z;
}

void SpaceFighterCameraController::CameraControllerUpdate() {
  if (vehicleEngines && vehicleEngines->EnginesActivated()) {
    WidenWithBoost(*vehicleEngines, boostFieldOfView, boostFieldOfViewLerpSpeed);
  }
  cameraEntity->ApplyPoseLocks();
  cameraEntity->ApplyForwardLock();
}

}  // namespace Space

}  // namespace game::Ulvard::Terrolan
