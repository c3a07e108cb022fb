#pragma once

#include "combat/camera/vehicle_camera.h"

namespace game::Ulvard::Terrolan {

class Engines;
class VehicleEngines3D;

// A camera controller for vehicles, or only for those of some classes.
class VehicleCameraController : public CameraController {
 public:
  bool specifyCompatibleVehicleClasses = false;
  std::vector<Asset<VehicleClass>> compatibleVehicleClasses;

  void SetCamera(CameraEntity& entity) override;

 protected:
  bool Initialize(CameraTarget& target) override;
  // Closes that share of the gap to the field of view that the engines' boost calls for.
  void WidenWithBoost(const Engines& engines, float boostFieldOfView, float share);

  Ref<VehicleCamera> vehicleCamera;
};

// Follows a capital ship, and widens the view while it boosts.
class CapitalShipCameraController : public VehicleCameraController {
 public:
  float boostFieldOfView = 80;             // degrees
  float boostFieldOfViewLerpSpeed = 0.1f;  // for each frame

  // It then refuses every vehicle until it is given classes.
  void FillFromHierarchy() { specifyCompatibleVehicleClasses = true; }

 protected:
  bool Initialize(CameraTarget& target) override;
  void CameraControllerUpdate() override;
  void CameraControllerLateUpdate() override { cameraEntity->ApplyPoseLocks(); }

 private:
  Ref<VehicleEngines3D> engines;
};

// Follows a pilot on foot.
class FirstPersonCharacterCameraController : public VehicleCameraController {};

namespace Space {

// Follows a fighter, swinging out sideways as it rolls and yaws, and widens the view while it boosts.
class SpaceFighterCameraController : public VehicleCameraController {
 public:
  float boostFieldOfView = 75;             // degrees
  float boostFieldOfViewLerpSpeed = 0.1f;  // for each frame

 protected:
  bool Initialize(CameraTarget& target) override;
  void CameraControllerFixedUpdate() override;
  void CameraControllerUpdate() override;

 private:
  float Swing(const CameraViewTarget& anchor) const;

  Ref<Body> vehicleRigidbody;
  Ref<Engines> vehicleEngines;
};

}  // namespace Space

}  // namespace game::Ulvard::Terrolan
