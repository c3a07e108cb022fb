/*
 * Connects a listener object to the driving actions and looks up control schemes by name.
 * SetCallbacks records each subscription beside the signal it belongs to, so that the next call
 * can undo exactly those.
 */
#include "driving/input/driving_actions.h"

namespace game {

void DrivingActions::SetCallbacks(IInputActions* instance) {
  // The old subscriptions go first, even for a null instance, which makes null the way to detach.
  for (const auto& [phase, subscription] : std::exchange(callbacks, {})) phase->Forget(subscription);
  if (!instance) return;

  const std::pair<InputAction&, void (IInputActions::*)(const ActionContext&)> handlers[] = {
      {Input.Acceleration, &IInputActions::OnAcceleration},
      {Input.BrakeReverse, &IInputActions::OnBrakeReverse},
      {Input.Steer, &IInputActions::OnSteer},
      {Input.Pitch, &IInputActions::OnPitch},
      {Input.HandBrake, &IInputActions::OnHandBrake},
      {Input.NextGear, &IInputActions::OnNextGear},
      {Input.PrevGear, &IInputActions::OnPrevGear},
      {Input.Lights, &IInputActions::OnLights},
      {Input.LeftTurnSignal, &IInputActions::OnLeftTurnSignal},
      {Input.RightTurnSignal, &IInputActions::OnRightTurnSignal},
      {Input.Alarm, &IInputActions::OnAlarm},
      {Input.ResetCar, &IInputActions::OnResetCar},
      {Input.ChangeView, &IInputActions::OnChangeView},
      {Input.ViewDelta, &IInputActions::OnViewDelta},
      {Input.ConnectTrailer, &IInputActions::OnConnectTrailer},
      {Input.Boost, &IInputActions::OnBoost},
  };
  for (const auto& [action, handler] : handlers) {
    // Sixteen actions with three phases each make 48 subscriptions. A handler tells the phases
    // apart by its context.
    for (auto* phase : {&action.Started, &action.Performed, &action.Canceled}) {
      callbacks.emplace_back(phase, phase->ListenUnowned(std::bind_front(handler, instance)));
    }
  }
}

const InputActions::Scheme& DrivingActions::SchemeNamed(std::string_view name) const {
  // The result is used without a check, so the name must be one of the asset's schemes.
  return *std::ranges::find(asset.Schemes(), name, &engine::InputActions::Scheme::name);
}

}  // namespace game
