/*
 * Connects a player's action collection to a car: axis and button events are written into values
 * for the car to read, and switch events become calls on the vehicle, the car or its lights.
 * Initialize builds a fresh collection and subscribes through AddAction, which leaves an undo step
 * in OnDestroyAction; ReleaseActions runs those steps before the collection goes. EachFrame eases
 * the steering and works out whether the mouse or a finger is turning the view.
 */
#include "driving/input/user_input.h"

#include "driving/ai/positioning_ai_control.h"
#include "driving/effects/car_lighting.h"
#include "driving/input/touches.h"
#include "driving/vehicles/car_controller.h"
#include "engine/ui/pointer.h"

namespace game {

using enum ActionPhase;

bool UserInput::Initialize(Ref<Drosk::VehicleController> car) {
  InitializePlayer::Initialize(car);
  // The undo steps refer to notices inside the old collection, so they must run before the next
  // line replaces it.
  ReleaseActions();
  PlayerInputActions = std::make_unique<P1Input>();
  // User outlives the collection, so gamepads paired before this call count for the new one too.
  PlayerInputActions->asset.PairWith(User);
  OnSetPause(!IsRunning());
  ListenToAxes(PlayerInputActions->Input);
  ListenToSwitches(PlayerInputActions->Input);

  if (Car) {
    CarLighting = Car->Get<game::CarLighting>();
    // A driver who follows a route keeps the wheel, and the player watches.
    if (!Car->Get<ICarControl>().As<PositioningAIControl>()) Car->CarControl = *this;
  }
  return IsInitialized;
}

void UserInput::ListenToAxes(const P1Input::InputActions& actions) {
  const auto follow = [this](InputAction& action, float& value) {
    // Canceled is heard as well, so that the value follows the axis on release; otherwise the last
    // Performed value would stay.
    AddAction(action, [&value](const ActionContext& context) { value = context.Value(); },
              {Started, Performed, Canceled});
  };
  follow(actions.Acceleration, acceleration);
  follow(actions.BrakeReverse, brakeReverse);
  follow(actions.Steer, TargetHorizontal);
  follow(actions.Pitch, pitch);

  const auto hold = [this](InputAction& action, bool& held) {
    AddAction(action, [&held](const ActionContext& context) { held = context.phase == Started; }, {Started, Canceled});
  };
  hold(actions.HandBrake, handBrake);
  hold(actions.Boost, boost);

  const auto turnView = [this](const ActionContext& context) {
    ViewDelta = context.vector;
    ViewDeltaDevice = context.device;
  };
  AddAction(actions.ViewDelta, turnView, {Started, Performed, Canceled});
}

void UserInput::ListenToSwitches(const P1Input::InputActions& actions) {
  const auto work = [this](InputAction& action, std::function<void()> effect) {
    const auto unlessBlocked = [this, effect](const ActionContext&) {
      // Blocking is tested at the press, not at subscription. A vehicle without a Car still gets
      // through, which is why the effects that need the car test for it again.
      if (Vehicle && !(Car && Car->BlockControl)) effect();
    };
    AddAction(action, unlessBlocked, {Started});
  };
  const auto workCar = [&](InputAction& action, void (CarController::*operation)()) {
    work(action, [this, operation] {
      if (Car) (*Car.*operation)();
    });
  };
  const auto signal = [&](InputAction& action, TurnsStates state) {
    work(action, [this, state] {
      if (CarLighting) CarLighting->TurnsEnable(state);
    });
  };

  workCar(actions.NextGear, &CarController::NextGear);
  workCar(actions.PrevGear, &CarController::PrevGear);
  workCar(actions.ConnectTrailer, &CarController::TryConnectDisconnectTrailer);
  signal(actions.LeftTurnSignal, TurnsStates::Left);
  signal(actions.RightTurnSignal, TurnsStates::Right);
  signal(actions.Alarm, TurnsStates::Alarm);
  work(actions.Lights, [this] {
    if (CarLighting) CarLighting->SwitchMainLights();
  });
  work(actions.ResetCar, [this] { Vehicle->ResetVehicle(); });
  // This goes round the block test above, so the view can be changed while the car's controls are
  // blocked.
  AddAction(actions.ChangeView, [this](const ActionContext&) { OnChangeViewAction.Raise(); }, {Started});
}

void UserInput::AddAction(InputAction& action, const InputActionDelegate& actionDelegate,
                          std::initializer_list<ActionPhase> phases) {
  for (const ActionPhase phase : phases) {
    auto& notice = phase == Started ? action.Started : phase == Performed ? action.Performed : action.Canceled;
    OnDestroyAction.Listen(*this, [&notice, added = notice.Listen(*this, actionDelegate)] { notice.Forget(added); });
  }
}

void UserInput::ReleaseActions() {
  OnSetPause(true);
  OnDestroyAction.Raise();
  // Without this, a later release would run steps that refer to the collection dropped below.
  OnDestroyAction.Clear();
  PlayerInputActions = nullptr;
}

void UserInput::OnSetPause(bool value) {
  if (!PlayerInputActions) return;
  value ? PlayerInputActions->Disable() : PlayerInputActions->Enable();
}

void UserInput::PairWithDevice(const std::optional<Gamepad>& device) {
  if (!device) return;
  AddUnique(User, device->id);
  if (PlayerInputActions) PlayerInputActions->asset.PairWith(User);
}

void UserInput::WhenDisabled() {
  OnSetPause(true);
  // A parked bike still leans by it.
  horizontal = 0;
}

void UserInput::EachFrame() {
  // A step is at most the speed times the frame time: at 10 per second and 0.02 s it is 0.2, so
  // going from 0 to 1 takes five frames.
  horizontal = MoveTowards(horizontal, TargetHorizontal, HorizontalChangeSpeed * clocks::Delta());
  if (input::Has(Device::Mouse)) {
    ManualCameraRotation = input::IsHeld(MouseButton::Left);
  } else if (input::Has(Device::Touchscreen)) {
    FollowTouches();
  }
}

bool UserInput::IsPointerOverUIObject(const Touch& touch) { return static_cast<bool>(ui::HitTest(touch.position)); }

void UserInput::FollowTouches() {
  TouchesInProgress.clear();
  for (const Touch& touch : input::Touches()) {
    if (touch.phase != Touch::Phase::Ended) TouchesInProgress.push_back(touch);
  }
  const int before = std::exchange(TouchCount, Count(TouchesInProgress));
  // The choice is made anew when the number of fingers changes, so a finger that turns the view
  // keeps it while it drags across a control.
  if (TouchCount != before) ChooseRotateTouch(TouchCount > before);
  if (const Touch* touch = TouchInProgress(RotateTouch)) ViewDelta = touch->delta;
}

void UserInput::ChooseRotateTouch(bool countRose) {
  // A finger added while the view is being turned changes nothing. Otherwise the last one in the
  // list that began in this frame is taken, provided it is on no control.
  if (countRose && !ManualCameraRotation) {
    const auto newest = std::find_if(TouchesInProgress.rbegin(), TouchesInProgress.rend(),
                                     [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
    if (newest != TouchesInProgress.rend() && !IsPointerOverUIObject(*newest)) RotateTouch = newest->id;
  } else if (!countRose && ManualCameraRotation) {
    // When a finger lifts, the first remaining one that is off the controls turns the view; if
    // there is none, the turning ends.
    const auto free = std::ranges::find_if_not(TouchesInProgress, IsPointerOverUIObject);
    RotateTouch = free == TouchesInProgress.end() ? std::nullopt : std::optional(free->id);
  }
  ManualCameraRotation = RotateTouch.has_value();
}

}  // namespace game
