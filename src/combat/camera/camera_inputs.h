#pragma once

#include "combat/camera/camera_entity.h"
#include "combat/input/custom_input.h"
#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class GimbalController;
class VehicleEngines3D;

// A binding that selects one view.
struct CameraViewInput {
  Asset<CameraView> view;
  CustomInput input;
};

// What both camera inputs have: bindings that change a rig's view, and that turn its gimbal while a key is held.
class CameraBindings {
 public:
  Ref<CameraEntity> cameraEntity;
  CustomInput cycleViewForwardInput{"Camera Controls", "Cycle camera view forward.", Key::RightBracket};
  CustomInput cycleViewBackwardInput{"Camera Controls", "Cycle camera view backward.", Key::LeftBracket};
  std::vector<CameraViewInput> cameraViewInputs;
  float freeLookSpeed = 1;  // degrees for each unit of the axes
  CustomInput freeLookModeInput{"Camera Controls", "Free look mode.", Key::LeftShift};
  CustomInput lookHorizontalInput{"Camera Controls", "Free look horizontal.", "Mouse X"};
  CustomInput lookVerticalInput{"Camera Controls", "Free look vertical.", "Mouse Y"};

 protected:
  void TakeCamera(Ref<CameraEntity> entity);
  void ChangeView() const;
  void LookAround() const;
  void ListCameraBindings(std::vector<ListedBinding>& bindings) const;

  Ref<GimbalController> cameraGimbalController;
};

// Works one fixed rig.
class BasicCameraInput : public GeneralInput, public CameraBindings {
 public:
  void ListBindings(std::vector<ListedBinding>& bindings) const override { ListCameraBindings(bindings); }

 protected:
  void WhenCreated() override;
  bool Initialize() override;
  void InputUpdate() override;
};

// Works whichever rig follows its vehicle. The vehicle holds its course while the pilot looks around.
class VehicleCameraInput : public VehicleInput, public CameraBindings {
 public:
  bool disableEngineControlsInFreeLookMode = true;
  bool clearSteeringInputsInFreeLookMode = true;

  void SetVehicle(Ref<Vehicle> vehicle) override;
  void OnCameraFollowingVehicle(Ref<CameraEntity> entity);
  void ListBindings(std::vector<ListedBinding>& bindings) const override { ListCameraBindings(bindings); }

 protected:
  void WhenDisabled() override { EndFreeLook(); }
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;
  void OnInputUpdateFailed() override { EndFreeLook(); }

 private:
  void HoldFreeLook();
  void EndFreeLook();

  Ref<CameraTarget> cameraTarget;
  Ref<VehicleEngines3D> engines;
  bool freeLooking = false;
};

}  // namespace game::Ulvard::Terrolan
