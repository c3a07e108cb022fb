/*
 * Turns keys and axes into view changes and gimbal rotation on a camera rig. One input works a rig
 * that is set beforehand; the other takes the rig that its vehicle's camera target announces. Both
 * share the same bindings code. The vehicle input also records whether free look is on, and each
 * interruption of it goes through one ending step that centres the gimbal and hands back the
 * engine controls.
 */
#include "combat/camera/camera_inputs.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/gimbals/gimbal_controller.h"

namespace game::Ulvard::Terrolan {

// The gimbal is fetched again with each rig, and may be missing although the rig is there, so
// callers test it separately.
void CameraBindings::TakeCamera(Ref<CameraEntity> entity) {
  cameraEntity = entity;
  cameraGimbalController = entity ? entity->Get<GimbalController>() : nullptr;
}

void CameraBindings::ChangeView() const {
  if (!cameraEntity) return;
  if (cycleViewForwardInput.Down()) {
    cameraEntity->CycleCameraView(true);
  } else if (cycleViewBackwardInput.Down()) {
    cameraEntity->CycleCameraView(false);
  }
  // If several of these go down in one frame, the last in the list wins, even over a cycle key.
  for (const CameraViewInput& choice : cameraViewInputs) {
    if (choice.input.Down()) cameraEntity->SetView(choice.view);
  }
}

// The caller must have checked that there is a gimbal.
void CameraBindings::LookAround() const {
  cameraGimbalController->Rotate(lookHorizontalInput.FloatValue() * freeLookSpeed,
                                 -lookVerticalInput.FloatValue() * freeLookSpeed);
}

void CameraBindings::ListCameraBindings(std::vector<ListedBinding>& bindings) const {
  bindings.insert(bindings.end(),
                  {cycleViewForwardInput.Listed(), cycleViewBackwardInput.Listed(), freeLookModeInput.Listed(),
                   lookHorizontalInput.Listed(), lookVerticalInput.Listed()});
}

void BasicCameraInput::WhenCreated() {
  GeneralInput::WhenCreated();
  initialized = Initialize();
}

bool BasicCameraInput::Initialize() {
  TakeCamera(cameraEntity);
  return static_cast<bool>(cameraEntity);
}

void BasicCameraInput::InputUpdate() {
  ChangeView();
  if (!cameraGimbalController) return;
  if (freeLookModeInput.Pressed()) {
    LookAround();
  } else if (freeLookModeInput.Up()) {
    cameraGimbalController->ResetGimbal(true);
  }
}

void VehicleCameraInput::SetVehicle(Ref<Vehicle> vehicle) {
  // This must come first, while engines still means the old vehicle, or that vehicle would keep
  // its controls disabled.
  EndFreeLook();
  VehicleInput::SetVehicle(vehicle);
}

bool VehicleCameraInput::Initialize(Vehicle& vehicle) {
  if (!VehicleInput::Initialize(vehicle)) return false;
  if (cameraTarget) cameraTarget->onCameraEntityTargeting.Forget(*this);
  cameraTarget = vehicle.Get<CameraTarget>();
  if (cameraTarget) {
    // A rig may have arrived before this input began to listen, so the current one is taken at
    // once.
    if (cameraTarget->CameraEntity()) TakeCamera(cameraTarget->CameraEntity());
    cameraTarget->onCameraEntityTargeting.Listen(*this, &VehicleCameraInput::OnCameraFollowingVehicle);
  }
  engines = vehicle.Get<VehicleEngines3D>();
  return true;
}

void VehicleCameraInput::OnCameraFollowingVehicle(Ref<CameraEntity> entity) {
  // The old rig's gimbal has to be reset before TakeCamera replaces the pointer to it.
  EndFreeLook();
  TakeCamera(entity);
}

void VehicleCameraInput::InputUpdate() {
  ChangeView();
  if (cameraGimbalController && freeLookModeInput.Pressed()) {
    HoldFreeLook();
  } else {
    EndFreeLook();
  }
}

void VehicleCameraInput::HoldFreeLook() {
  freeLooking = true;
  LookAround();
  if (!engines) return;
  if (clearSteeringInputsInFreeLookMode) engines->SetSteeringInputs(kZero);
  if (disableEngineControlsInFreeLookMode) engines->controlsDisabled = true;
}

void VehicleCameraInput::EndFreeLook() {
  // The exchange makes repeated calls harmless: InputUpdate calls this on every update without
  // free look, and only the first one after it acts.
  if (!std::exchange(freeLooking, false)) return;
  if (cameraGimbalController) cameraGimbalController->ResetGimbal(true);
  if (engines && disableEngineControlsInFreeLookMode) engines->controlsDisabled = false;
}

}  // namespace game::Ulvard::Terrolan
