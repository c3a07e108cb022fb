#pragma once

#include "driving/input/driving_actions.h"
#include "driving/rig/initialize_player.h"
#include "driving/vehicles/car_control.h"
#include "engine/input/input.h"

namespace game {

class CarLighting;

// The player as a car's driver: it holds the values that the car reads, and passes the switches (gears, lights,
// trailer, reset) on. On-screen controls reach it by posing as keys and sticks. It listens only while it runs.
class UserInput : public InitializePlayer, public ICarControl {
 public:
  using InputActionDelegate = std::function<void(const ActionContext&)>;

  // The gamepads chosen in Drosk::Menu.
  static inline RunLocal<std::optional<Gamepad>> DevicePlayer1, DevicePlayer2;

  float HorizontalChangeSpeed = 10;  // of the steering, per second
  Signal<> OnChangeViewAction;

  // The turning of the view by hand, with the left mouse button or a finger that is on no control.
  bool ManualCameraRotation = false;
  Vec2 ViewDelta;
  Device ViewDeltaDevice = Device::None;
  Device ActiveDevice = Device::None;

  bool Initialize(Ref<Drosk::VehicleController> car) override;
  // The subscription ends with the action collection.
  void AddAction(InputAction& action, const InputActionDelegate& actionDelegate,
                 std::initializer_list<ActionPhase> phases);
  void OnSetPause(bool value);
  // From then on, only gamepads that were paired are heard.
  void PairWithDevice(const std::optional<Gamepad>& device);
  static bool IsPointerOverUIObject(const Touch& touch);

  float Acceleration() const override { return acceleration; }
  float BrakeReverse() const override { return brakeReverse; }
  float Horizontal() const override { return horizontal; }
  float Pitch() const override { return pitch; }
  bool HandBrake() const override { return handBrake; }
  bool Boost() const override { return boost; }

 protected:
  void WhenEnabled() override { OnSetPause(false); }
  void EachFrame() override;
  void WhenDisabled() override;
  void WhenDestroyed() override { ReleaseActions(); }

 private:
  void ListenToAxes(const P1Input::InputActions& actions);
  void ListenToSwitches(const P1Input::InputActions& actions);
  void ReleaseActions();
  void FollowTouches();
  void ChooseRotateTouch(bool countRose);

  std::unique_ptr<P1Input> PlayerInputActions;
  Signal<> OnDestroyAction;  // ends the subscriptions
  std::vector<int> User;     // the ids of the paired gamepads
  Ref<game::CarLighting> CarLighting;

  float acceleration = 0, brakeReverse = 0, horizontal = 0, pitch = 0;
  bool handBrake = false, boost = false;
  float TargetHorizontal = 0;

  int TouchCount = 0;
  std::vector<Touch> TouchesInProgress;
  std::optional<int> RotateTouch;  // its id
};

}  // namespace game
