/*
 * Keeps the steering, movement and boost values between input updates, each of which passes them
 * to the engines. Nothing here fades a value, so a widget has to send zero to let go.
 */
#pragma once

#include "combat/camera/camera_entity.h"
#include "combat/input/vehicle_input.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class TriggerablesManager;
class VehicleEngines3D;

// Flies a ship from on-screen controls: a stick writes the virtual axes, and the other widgets call the setters.
class MobileSpacefighterControls : public VehicleInput {
 public:
  // Linked, the yaw follows the roll.
  bool linkYawAndRoll = false;
  float yawRollRatio = 1;
  // An axis in use overwrites its setter's value at every update, so a widget can drive pitch, yaw
  // or roll only with that flag off. By default roll would read the same axis as yaw.
  bool useAxisForPitch = true, useAxisForYaw = true, useAxisForRoll = false;
  std::string pitchAxisName = "Vertical", yawAxisName = "Horizontal", rollAxisName = "Horizontal";
  bool invertPitchAxis = false, invertYawAxis = false, invertRollAxis = false;
  bool initializeThrottleToVehicle = true;
  Ref<Slider> throttleSlider;
  Ref<CameraEntity> cameraEntity;

  // The setters store values as given, without clamping them.
  void Pitch(float value) { steeringInputs.x = value; }
  void Yaw(float value) { steeringInputs.y = value; }
  void Roll(float value) { steeringInputs.z = value; }
  void SetHorizontalMovementInput(float value) { movementInputs.x = value; }
  void SetVerticalMovementInput(float value) { movementInputs.y = value; }
  void SetForwardMovementInput(float value) { movementInputs.z = value; }
  void SetForwardBoost(float value) { boostInputs.z = value; }
  void StartTriggeringAtIndex(int index);
  void StopTriggeringAtIndex(int index);
  void CycleCameraView(bool forward);

 protected:
  void WhenEnabled() override;
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  // Does nothing until both the slider and the engines are set.
  void ShowVehicleThrottle();

  Vec3 steeringInputs, movementInputs, boostInputs;
  Ref<VehicleEngines3D> engines;
  Ref<TriggerablesManager> triggerablesManager;
};

}  // namespace game::Ulvard::Terrolan
