#pragma once

#include "app/game.h"
#include "engine/input/input_actions.h"

namespace game {

// The sixteen things that a driver can do, each by name, over one player's bindings. It starts disabled.
class DrivingActions {
 public:
  // Is told of every phase of every action.
  class IInputActions {
   public:
    virtual void OnAcceleration(const ActionContext& context) = 0;
    virtual void OnBrakeReverse(const ActionContext& context) = 0;
    virtual void OnSteer(const ActionContext& context) = 0;
    virtual void OnPitch(const ActionContext& context) = 0;
    virtual void OnHandBrake(const ActionContext& context) = 0;
    virtual void OnNextGear(const ActionContext& context) = 0;
    virtual void OnPrevGear(const ActionContext& context) = 0;
    virtual void OnLights(const ActionContext& context) = 0;
    virtual void OnLeftTurnSignal(const ActionContext& context) = 0;
    virtual void OnRightTurnSignal(const ActionContext& context) = 0;
    virtual void OnAlarm(const ActionContext& context) = 0;
    virtual void OnResetCar(const ActionContext& context) = 0;
    virtual void OnChangeView(const ActionContext& context) = 0;
    virtual void OnViewDelta(const ActionContext& context) = 0;
    virtual void OnConnectTrailer(const ActionContext& context) = 0;
    virtual void OnBoost(const ActionContext& context) = 0;

   protected:
    ~IInputActions() = default;
  };

  // The map "Input".
  struct InputActions {
    engine::InputActions& map;
    InputAction& Acceleration = map["Acceleration"];
    InputAction& BrakeReverse = map["BrakeReverse"];
    InputAction& Steer = map["Steer"];
    InputAction& Pitch = map["Pitch"];
    InputAction& HandBrake = map["HandBrake"];
    InputAction& NextGear = map["NextGear"];
    InputAction& PrevGear = map["PrevGear"];
    InputAction& Lights = map["Lights"];
    InputAction& LeftTurnSignal = map["LeftTurnSignal"];
    InputAction& RightTurnSignal = map["RightTurnSignal"];
    InputAction& Alarm = map["Alarm"];
    InputAction& ResetCar = map["ResetCar"];
    InputAction& ChangeView = map["ChangeView"];
    InputAction& ViewDelta = map["ViewDelta"];
    InputAction& ConnectTrailer = map["ConnectTrailer"];
    InputAction& Boost = map["Boost"];
  };

  engine::InputActions asset;
  const InputActions Input{asset};

  void Enable() { asset.Enable(); }
  void Disable() { asset.Disable(); }
  // Null when there is none.
  InputAction* FindAction(std::string_view name) { return asset.Find(name); }
  const engine::InputActions::Scheme& GamepadScheme() const { return SchemeNamed("Gamepad"); }
  const engine::InputActions::Scheme& KeyboardScheme() const { return SchemeNamed("Keyboard"); }
  // Replaces the earlier listener. `instance` may be null, and must otherwise be replaced before it goes.
  void SetCallbacks(IInputActions* instance);

 protected:
  explicit DrivingActions(std::string_view json) : asset(json) {}

 private:
  const engine::InputActions::Scheme& SchemeNamed(std::string_view name) const;

  std::vector<std::pair<Signal<const ActionContext&>*, Subscription>> callbacks;
};

// The first player's: the letters and arrows, the mouse, the touchscreen and a gamepad.
class P1Input : public DrivingActions {
 public:
  P1Input();
};

// A second player's: the number pad and a gamepad.
class P2Input : public DrivingActions {
 public:
  P2Input();
};

}  // namespace game
