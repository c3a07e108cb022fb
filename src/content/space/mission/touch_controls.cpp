/*
 * Builds one canvas with three sets of pads, and each set switches itself on or off when the
 * player's vehicle changes. The flying pads mostly call the flight controls directly, while the
 * walking and gunning pads pose as gamepad, keyboard or mouse input. The throttle slider is
 * shared: the flight pads create it and store it in the flight controls, and it is then tied to
 * launches and landings, so the pads must be built first.
 */
#include "content/space/mission/touch_controls.h"

#include "combat/boarding/ship_lander.h"
#include "combat/camera/vehicle_camera.h"
#include "combat/flight/input_relays.h"
#include "combat/flight/touch_flight_controls.h"
#include "combat/scenario/carrier_launch.h"
#include "combat/vehicles/game_agent.h"
#include "content/gameplay/control_kit.h"
#include "content/kit/icons.h"
#include "content/kit/screen.h"
#include "content/space/deck_gun.h"
#include "content/space/menus/mission_states.h"
#include "content/space/mission_extras.h"
#include "content/space/modules/module_looks.h"
#include "content/space/ships/ship_recipe.h"
#include "driving/touch/on_screen_controls.h"
#include "engine/input/input.h"
#include "player/controls/joystick.h"

namespace content::space {
namespace {

using Flight = MobileSpacefighterControls;

constexpr Vec2 kPadSize{96, 96};

// Adds a relay to the stick's object and hands out its signal. The signal belongs to that
// component, so the reference is good only while the stick's object lives.
Signal<Vec2>& Relay(Joystick& stick) {
  auto& relay = stick.Object().Add<StickRelay>();
  relay.stick = stick;
  return relay.Deflected;
}

// The path is captured by value because the listener outlives this call. With
// "<Gamepad>/leftStick" it writes to "<Gamepad>/leftStick/x" and "<Gamepad>/leftStick/y".
void PoseAsStick(Joystick& stick, const std::string& control) {
  Relay(stick).Listen(stick, [control](Vec2 direction) {
    input::Simulate(control + "/x", direction.x);
    input::Simulate(control + "/y", direction.y);
  });
}

// Offsets count from the bottom right corner, so a negative x moves the pad left, onto the screen.
SceneObject& AddCornerPad(SceneObject& parent, const std::string& name, Vec2 offset, Asset<Sprite> icon, Color color) {
  return AddPad(parent, name, At(Align::BottomRight, offset, kPadSize),
                {.label = name, .icon = std::move(icon), .color = color});
}

// A press starts the trigger and a release stops it, so holding the pad keeps it pulled. Index 1
// is the one that launchers take as their default in module_kit.cpp.
void WorkTrigger(SceneObject& pad, Flight& flight, int trigger) {
  auto& presses = pad.Add<PressSignals>();
  presses.Pressed.Listen(flight, [&flight, trigger] { flight.StartTriggeringAtIndex(trigger); });
  presses.Released.Listen(flight, [&flight, trigger] { flight.StopTriggeringAtIndex(trigger); });
}

void AddThrottle(SceneObject& parent, Flight& flight) {
  Slider& throttle = AddSlider(parent, "Throttle", At(Align::BottomLeft, {60, 450}, {88, 190}), true);
  AddText(throttle.Object(), "Label", At(Align::Bottom, {0, -24}, {100, 24}), "Throttle",
          {.size = 17, .outlined = true});
  throttle.Changed.Listen(flight, &Flight::SetForwardMovementInput);
  // AddTouchControls reads the slider back from here.
  flight.throttleSlider = throttle;
}

void AddFlightPads(SceneObject& parent, Flight& flight) {
  FixedJoystick& stick = AddFixedStick(parent);
  // Squared, so that small corrections are fine ones.
  Relay(stick).Listen(flight, [](Vec2 direction) {
    // Scaling by the length, rather than squaring each axis, keeps the sign and the direction. A
    // deflection of (0.3, 0.4) has length 0.5 and becomes (0.15, 0.2), which has length 0.25.
    input::SetVirtualAxis("Horizontal", direction.x * Length(direction));
    input::SetVirtualAxis("Vertical", direction.y * Length(direction));
  });
  AddThrottle(parent, flight);
  WorkTrigger(AddFirePad(parent), flight, 0);
  WorkTrigger(AddCornerPad(parent, "Missile", {-66, 300}, module_looks::MissileIcon(), palette::kTangerine), flight, 1);

  auto& boost = AddCornerPad(parent, "Boost", {-70, 84}, icons::Bolt(), palette::kCobalt).Add<PressSignals>();
  boost.Pressed.Listen(flight, [&flight] { flight.SetForwardBoost(1); });
  boost.Released.Listen(flight, [&flight] { flight.SetForwardBoost(0); });
  auto& view = AddCornerPad(parent, "View", {-330, 240}, icons::Eye(), palette::kSlate).Add<PressSignals>();
  view.Pressed.Listen(flight, [&flight] { flight.CycleCameraView(true); });
}

// The right stick turns the head, or the deck gun.
void AddLookStick(SceneObject& parent) {
  // The touch area is 240 across and the ring only 168, so a thumb that lands a little outside the
  // ring still works the stick.
  SceneObject& area = AddTouchArea(parent, "Look", At(Align::BottomRight, {-400, 150}, Vec2(240)));
  const StickFace face = AddStickFace(area, "Ring", Sized(Vec2(168)));
  AddImage(face.knob.Object(), "Icon", Filling(14), icons::Eye(), palette::kInk);
  auto& stick = area.Add<FixedJoystick>();
  stick.background = face.ring;
  stick.handle = face.knob;
  PoseAsStick(stick, "<Gamepad>/rightStick");
}

// A new set of controls that shows in vehicles of these classes.
SceneObject& AddSet(SceneObject& parent, std::string name, GameAgent& player,
                    std::vector<Asset<VehicleClass>> classes) {
  SceneObject& set = AddElement(parent, std::move(name));
  // The class list is copied into the listener, since the parameter is gone by the time a vehicle
  // is entered. A null vehicle hides the set.
  player.onEnteredVehicle.Listen(set, [&set, classes](Ref<Vehicle> vehicle) {
    set.SetActive(vehicle && Contains(classes, vehicle->vehicleClass));
  });
  return set;
}

// The script writes its own throttle on every frame, so the slider must follow what the mission does to the engines.
void KeepThrottleInStep(Slider& throttle, GameAgent& player, CarrierLaunch& catapult) {
  catapult.onLaunched.Listen(throttle, [&throttle] { throttle.SetValue(1); });
  player.onEnteredVehicle.Listen(throttle, [&throttle](Ref<Vehicle> vehicle) {
    // No vehicle, or one without a lander, such as a pilot on foot, leaves the slider as it is.
    const Ref<ShipLander> lander = vehicle ? vehicle->Get<ShipLander>() : nullptr;
    if (!lander) return;
    // Entering the same ship again would otherwise add a second listener to its lander.
    lander->onShipLanding.Forget(throttle);
    lander->onShipLanding.Listen(throttle, [&throttle] { throttle.SetValue(0); });
  });
}

}  // namespace

void AddTouchControls(Scene& scene, GameAgent& player, VehicleCamera& camera, CarrierLaunch& catapult) {
  SceneObject& canvas = AddCanvas(scene, "Touch Controls", 5);
  // The platform check works on the whole canvas and the play state on the child below it, so
  // neither overrides what the other has switched.
  ShowOnlyOnTouch(scene, {canvas});
  SceneObject& inPlay = AddElement(canvas, "In Play");
  ShowInStates(player.Object(), inPlay);

  // The player must already have flight controls among its children, as the result is dereferenced
  // unchecked.
  Flight& flight = *player.GetInChildren<Flight>();
  flight.cameraEntity = camera;
  AddFlightPads(AddSet(inPlay, "Flying", player, {vehicle_classes::Fighter(), vehicle_classes::CapitalShip()}), flight);
  KeepThrottleInStep(*flight.throttleSlider, player, catapult);

  SceneObject& walking = AddSet(inPlay, "Walking", player, {vehicle_classes::Pilot()});
  PoseAsStick(AddFixedStick(walking), "<Gamepad>/leftStick");
  AddLookStick(walking);
  AddCornerPad(walking, "Jump", {-100, 100}, icons::Jump(), palette::kCobalt)
      .Add<OnScreenButtonCustom>()
      .m_ControlPath = "<Keyboard>/space";

  SceneObject& gunning = AddSet(inPlay, "Gunning", player, {DeckGunClass()});
  AddLookStick(gunning);
  // The gun is fired through a simulated mouse button, not through the flight triggers.
  AddFirePad(gunning).Add<OnScreenButtonCustom>().m_ControlPath = "<Mouse>/leftButton";
}

}  // namespace content::space
