/*
 * Collects axis readings and the values that widgets have left, and hands them to the vehicle's
 * engines at each input update. Initializing has to find both the engines and the triggerables
 * first, since the update uses the engines unchecked. The slider takes its value from the engines
 * then, and again whenever the component is enabled.
 */
#include "combat/flight/touch_flight_controls.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/triggers/triggerables_manager.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"

namespace game::Ulvard::Terrolan {
namespace {

float ReadAxis(const std::string& name, bool inverted) { return input::GetVirtualAxis(name) * (inverted ? -1.f : 1.f); }

}  // namespace

bool MobileSpacefighterControls::Initialize(Vehicle& vehicle) {
  if (!VehicleInput::Initialize(vehicle)) return false;
  if (!RequireQuietly(vehicle, engines) || !RequireQuietly(vehicle, triggerablesManager)) return false;
  ShowVehicleThrottle();
  return true;
}

void MobileSpacefighterControls::WhenEnabled() {
  if (initialized) ShowVehicleThrottle();
}

void MobileSpacefighterControls::ShowVehicleThrottle() {
  if (initializeThrottleToVehicle && throttleSlider && engines) throttleSlider->SetValue(engines->MovementInputs().z);
}

void MobileSpacefighterControls::InputUpdate() {
  // An axis at +1 gives a pitch of -1, or +1 when inverted.
  if (useAxisForPitch) Pitch(-ReadAxis(pitchAxisName, invertPitchAxis));
  if (useAxisForYaw) Yaw(ReadAxis(yawAxisName, invertYawAxis));
  if (useAxisForRoll) Roll(ReadAxis(rollAxisName, invertRollAxis));
  // Comes last so that it replaces the yaw read above: a roll of 0.5 at a ratio of 2 gives 1.
  if (linkYawAndRoll) Yaw(steeringInputs.z * yawRollRatio);
  engines->SetSteeringInputs(steeringInputs);
  engines->SetMovementInputs(movementInputs);
  engines->SetBoostInputs(boostInputs);
}

void MobileSpacefighterControls::StartTriggeringAtIndex(int index) {
  if (initialized && triggerablesManager) triggerablesManager->StartTriggeringAtIndex(index);
}

void MobileSpacefighterControls::StopTriggeringAtIndex(int index) {
  // Unlike the start, this doesn't ask for initialized, so a release still gets through when that
  // is false.
  if (triggerablesManager) triggerablesManager->StopTriggeringAtIndex(index);
}

void MobileSpacefighterControls::CycleCameraView(bool forward) {
  if (cameraEntity) cameraEntity->CycleCameraView(forward);
}

}  // namespace game::Ulvard::Terrolan
