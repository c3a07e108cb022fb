#pragma once

#include "combat/camera/camera_motions.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

// The rig that follows the vehicle in focus, and lets go of one that is destroyed.
class VehicleCamera : public CameraEntity {
 public:
  bool linkToGameAgentManager = true;
  Ref<Vehicle> startingTargetVehicle;
  Signal<Ref<Vehicle>> onTargetVehicleChanged;

  virtual void SetVehicle(Ref<Vehicle> vehicle);
  void SetCameraTarget(Ref<CameraSystem::CameraTarget> target) override;
  Ref<Vehicle> TargetVehicle() const { return targetVehicle; }

 protected:
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  void OnVehicleDestroyed() { Object().SetParent(nullptr); }

  Ref<Vehicle> targetVehicle;
};

// Circles the wreck of the vehicle that the rig was following.
class VehicleDeathCameraController : public CameraOrbiter {
 protected:
  void WhenStarted() override;

 private:
  void OnCameraTargetChanged(Ref<CameraTarget> target);

  Ref<Vehicle> targetVehicle;
};

}  // namespace game::Ulvard::Terrolan
