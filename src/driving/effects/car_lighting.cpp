/*
 * Switches lamps by group, tells listeners and passes the change on to AdditionalLighting.
 * WhenStarted sorts the lamps into groups, which the later switching relies on. Steady lamps go
 * through SetActiveGroup; turn signals go through ShowTurns, which replaces the running Blink
 * routine. The chain of AdditionalLighting must not loop back, since each link calls the next.
 */
#include "driving/effects/car_lighting.h"

#include "driving/common/action_extentions.h"
#include "driving/vehicles/car_controller.h"

namespace game {
namespace {

using ActionExtentions::SafeInvoke;

void SwitchAll(const Refs<LightObject>& lamps, bool on) {
  for (LightObject& lamp : Alive(lamps)) lamp.Switch(on);
}

}  // namespace

void CarLighting::SetCar(Ref<CarController> car) {
  if (_Car) {
    // The old car's gear changes must no longer reach these lamps, and the reversing lamps go dark
    // because no further change from it would do that.
    _Car->OnChangeGearAction.Forget(*this);
    SetActiveReverse(false);
  }
  _Car = car;
  if (_Car)
    _Car->OnChangeGearAction.Listen(*this, [this](int gear) { SetActiveReverse(gear < CarController::kNeutral); });
}

void CarLighting::SwitchMainLights() {
  if (!MainLights.empty()) SetActiveMainLights(!MainLightsIsOn);
}

void CarLighting::TurnsEnable(TurnsStates state) { ShowTurns(state == CurrentTurnsState ? TurnsStates::Off : state); }

void CarLighting::TurnsDisable() {
  // The routine is stopped first; if it went on, it would light the lamps again.
  TurnsCotoutine.Stop();
  SwitchAll(ActiveTurns, false);
}

void CarLighting::SwithOffAllLights() {
  SetActiveMainLights(false);
  SetActiveBrake(false);
  SetActiveReverse(false);
  ShowTurns(TurnsStates::Off);
}

void CarLighting::InitSoftSwitches(const Refs<LightObject>& lamps) {
  for (LightObject& lamp : Alive(lamps)) lamp.TryInitSoftSwitch();
}

void CarLighting::WhenStarted() {
  const Refs<LightObject> lamps = GetAllInChildren<LightObject>();
  for (const Ref<LightObject>& lamp : lamps) Group(lamp->CarLightType).push_back(lamp);
  SetCar(Get<CarController>());
  InitSoftSwitches(lamps);
}

void CarLighting::EachFrame() {
  const bool brakes = _Car && _Car->CurrentBrake > 0;
  // Acts only when braking starts or ends, so listeners aren't called every frame. Losing the car
  // counts as releasing the brake.
  if (std::exchange(InBrake, brakes) != brakes) SetActiveBrake(brakes);
}

Refs<LightObject>& CarLighting::Group(CarLightType type) {
  // The type's value is the index, so this order must match CarLightType.
  Refs<LightObject>* const groups[] = {&MainLights, &BrakeLights, &LeftTurnLights, &RightTurnLights, &ReverseLights};
  return *groups[static_cast<int>(type)];
}

void CarLighting::SetActiveGroup(CarLightType type, bool on) {
  if (type == CarLightType::Main) MainLightsIsOn = on;
  SwitchAll(Group(type), on);
  SafeInvoke(OnSetActiveLight, type, on);
  if (AdditionalLighting) AdditionalLighting->SetActiveGroup(type, on);
}

void CarLighting::ShowTurns(TurnsStates state) {
  TurnsDisable();
  // The new state must be stored before Blink starts, because Blink reads it to choose its lamps.
  const TurnsStates previous = std::exchange(CurrentTurnsState, state);
  if (state == TurnsStates::Off) {
    ReportTurns(previous, false);
  } else {
    TurnsCotoutine = Start(Blink());
  }
  if (AdditionalLighting) AdditionalLighting->ShowTurns(state);
}

void CarLighting::ReportTurns(TurnsStates state, bool on) {
  if (state == TurnsStates::Off) return;
  SafeInvoke(OnSetActiveLight, state == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight, on);
}

Routine CarLighting::Blink() {
  // A copy, so that adding the right lamps for Alarm leaves the left group itself unchanged.
  ActiveTurns = CurrentTurnsState == TurnsStates::Right ? RightTurnLights : LeftTurnLights;
  if (CurrentTurnsState == TurnsStates::Alarm) std::ranges::copy(RightTurnLights, std::back_inserter(ActiveTurns));
  ReportTurns(CurrentTurnsState, true);
  // Starts lit and runs until its handle is stopped; at the default 0.5 s a full blink takes one
  // second.
  for (bool on = true;; on = !on) {
    SwitchAll(ActiveTurns, on);
    co_await Seconds(TurnsSwitchHalfRepeatTime);
  }
}

}  // namespace game
