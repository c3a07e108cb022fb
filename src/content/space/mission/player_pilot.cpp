/*
 * Puts together the player: an agent that holds the controls, and a body for it to walk in. Most
 * control scripts name the vehicle classes they work in, so a change of vehicle changes which of
 * them act, without adding or removing scripts. Gamepad buttons mostly arrive as aliases of keys
 * and mouse buttons, while the sticks are largely read through the named axes that
 * DefineFlightAxes sets up.
 */
#include "content/space/mission/player_pilot.h"

#include "combat/boarding/boarding_inputs.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/camera/camera_inputs.h"
#include "combat/flight/capital_ship_controls.h"
#include "combat/flight/fighter_controls.h"
#include "combat/flight/input_relays.h"
#include "combat/flight/touch_flight_controls.h"
#include "combat/gimbals/gimbal_controller.h"
#include "combat/gimbals/gimbal_controls.h"
#include "combat/input/event_inputs.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/targeting/player_weapon_target_selector_input.h"
#include "combat/triggers/player_triggerables_input.h"
#include "combat/utilities/platform_checker.h"
#include "combat/vehicles/game_agent.h"
#include "combat/walking/first_person_character.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/synth.h"
#include "content/space/deck_gun.h"
#include "content/space/menus/mission_states.h"
#include "content/space/ships/flight_sounds.h"
#include "content/space/ships/ship_recipe.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"

namespace content::space {
namespace {

using Classes = std::vector<Asset<VehicleClass>>;

// A script that acts only during play, and only in vehicles of these classes, if any are given.
template <class Script>
Script& AddControls(GameAgent& agent, std::string name, Classes classes = {}) {
  auto& script = agent.Object().AddChild(std::move(name)).Add<Script>();
  // Must come before the move on the next line, which empties the list; after it the flag would be
  // false for every script.
  script.specifyCompatibleVehicleClasses = !classes.empty();
  script.compatibleVehicleClasses = std::move(classes);
  RestrictToStates(script);
  return script;
}

Classes Ships() { return {vehicle_classes::Fighter(), vehicle_classes::CapitalShip()}; }

// Gives back only the main set, whose news of a change between gamepad and mouse
// AddFighterControls listens to. The throttle pair sits on a child of its own so that it can be
// switched off alone.
ControlAliases& AddAliases(GameAgent& agent) {
  auto& aliases = agent.Object().Add<ControlAliases>();
  aliases.aliases = {
      {"<Keyboard>/tab", {"<Gamepad>/buttonSouth"}},      {"<Keyboard>/v", {"<Gamepad>/buttonNorth"}},
      {"<Keyboard>/t", {"<Gamepad>/buttonWest"}},         {"<Keyboard>/f", {"<Gamepad>/leftShoulder"}},
      {"<Keyboard>/l", {"<Gamepad>/buttonEast"}},         {"<Keyboard>/space", {"<Gamepad>/dpad/up"}},
      {"<Keyboard>/leftCtrl", {"<Gamepad>/dpad/down"}},   {"<Mouse>/leftButton", {"<Gamepad>/rightTrigger"}},
      {"<Mouse>/rightButton", {"<Gamepad>/leftTrigger"}},
  };
  // On foot W and S walk, and the right stick only looks.
  auto& throttle = agent.Object().AddChild("Throttle Aliases").Add<ControlAliases>();
  throttle.aliases = {{"<Keyboard>/w", {"<Gamepad>/rightStick/up"}}, {"<Keyboard>/s", {"<Gamepad>/rightStick/down"}}};
  // Off until a ship is entered. The listener also turns it off when the vehicle is null or of
  // another class, such as the pilot's.
  throttle.SetEnabled(false);
  agent.onEnteredVehicle.Listen(throttle, [&throttle](Ref<Vehicle> vehicle) {
    throttle.SetEnabled(vehicle && Contains(Ships(), vehicle->vehicleClass));
  });
  return aliases;
}

PlayerSpaceVehicleFlightControls& AddFighterControls(GameAgent& agent, ControlAliases& aliases) {
  auto& controls =
      AddControls<PlayerSpaceVehicleFlightControls>(agent, "Fighter Controls", {vehicle_classes::Fighter()});
  controls.autoRollEnabled = true;
  controls.reticleMovementSpeed = 1;
  controls.mouseDeadRadius = 0.02f;
  controls.maxReticleDistanceFromCenter = 0.36f;
  // Softens the steering near the middle: a mouse 0.4 of the way out counts as 0.3, and the full
  // amount comes only at 1.
  controls.mousePositionInputCurve = {{0, 0}, {0.4f, 0.3f}, {1, 1}};
  controls.keyboardSteeringEnabled = controls.keyboardVerticalInverted = true;
  // The gamepad's throttle stands in for W and S, so its pitch must not be read from them as well.
  controls.pitchAxisInput = {"Flight Controls", "Pitch", "Pitch"};
  controls.throttleUpInput = {"Flight Controls", "Throttle Up", Key::W};
  controls.throttleDownInput = {"Flight Controls", "Throttle Down", Key::S};
  // When the device changes, the reticle goes back to the middle, or the mouse's last offset could
  // go on steering. The same is done on entering a vehicle.
  aliases.GamepadInUse.Listen(controls, [&controls](bool onGamepad) {
    controls.SetMouseInputEnabled(!onGamepad);
    controls.CenterReticle();
  });
  agent.onEnteredVehicle.Listen(controls, &PlayerSpaceVehicleFlightControls::CenterReticle);
  return controls;
}

PlayerCapitalShipFlightControls& AddCapitalShipControls(GameAgent& agent) {
  auto& controls =
      AddControls<PlayerCapitalShipFlightControls>(agent, "Capital Ship Controls", {vehicle_classes::CapitalShip()});
  constexpr PIDController kLevelling{0.08f, 0, 0.01f};
  controls.shipPIDController.steeringPIDController = {kLevelling, kLevelling, kLevelling};
  controls.throttleUpInput = {"Capital Ships", "Throttle Up", Key::W};
  controls.throttleDownInput = {"Capital Ships", "Throttle Down", Key::S};
  return controls;
}

void AddFlightControls(GameAgent& agent) {
  GeneralInput& fighter = AddFighterControls(agent, AddAliases(agent));
  GeneralInput& capitalShip = AddCapitalShipControls(agent);
  auto& touch = AddControls<MobileSpacefighterControls>(agent, "Touch Flight Controls", Ships());
  auto& platform = agent.Object().Add<PlatformChecker>();
  // All three flight scripts are built whatever the platform; the checker's events then disable
  // the touch script on a PC, or the other two on a phone.
  platform.onEnabledPCPlatform.Listen(touch, &GeneralInput::DisableInput);
  platform.onEnabledMobilePlatform.Listen(fighter, &GeneralInput::DisableInput);
  platform.onEnabledMobilePlatform.Listen(capitalShip, &GeneralInput::DisableInput);

  auto& camera = AddControls<VehicleCameraInput>(agent, "Camera Controls", Ships());
  camera.freeLookSpeed = 2;
  camera.cycleViewForwardInput = {"Camera Controls", "Cycle camera view forward.", Key::V};
  AddControls<ShipLanderInput>(agent, "Landing Controls");
}

void AddWeaponControls(GameAgent& agent) {
  // The numbers are trigger indices, 0 for guns and 1 for missiles. Through the aliases, the
  // gamepad's right and left triggers reach the same two mouse buttons.
  AddControls<PlayerTriggerablesInput>(agent, "Triggers").triggerInputs = {
      {0, {"Weapons", "Fire Guns", MouseButton::Left}}, {1, {"Weapons", "Fire Missiles", MouseButton::Right}}};
  AddControls<PlayerWeaponTargetSelectorInput>(agent, "Target Controls").nearestTargetInput = {"Target Selection",
                                                                                               "Nearest", Key::T};
  // Made without AddControls, so the restriction to states has to be put on here.
  RestrictToStates(AddDeckGunControls(agent.Object().AddChild("Deck Gun Controls")));
}

// The mouse turns the head by how far it moves, and a stick by how long it is held.
void AddLookControls(GameAgent& agent) {
  constexpr float kStickRate = 110;  // units of the mouse's axes per second
  auto& look = AddControls<CustomVehicleInput>(agent, "Look Controls", {vehicle_classes::Pilot(), DeckGunClass()});
  const auto turn = [&agent](Vec2 amount) {
    if (const auto walker = agent.Vehicle()->Get<FirstPersonCharacterController>())
      walker->SetRotationInputs(amount.x, amount.y);
  };
  // The stick's value is a rate, so it is scaled by the time of the frame: held fully over at 60
  // frames a second, it turns by 110 / 60, about 1.8, each frame. The gimbal is used unchecked, so
  // each class given to this script needs one.
  const auto turnByStick = [&agent](Vec2 amount) {
    const Vec2 degrees = amount * (kStickRate * clocks::Delta());
    agent.Vehicle()->Get<GimbalController>()->Rotate(degrees.x, -degrees.y);
  };
  // Turns a single axis into a two-part amount: 0.5 on Look Vertical arrives as {0, 0.5}. The
  // listener copies the direction and the function, because bind's own are gone once it returns.
  const auto bind = [&look](std::string axis, Vec2 direction, auto apply) {
    CustomInputEventItem& item = look.inputItems.emplace_back();
    item.customInput = {"First Person Character", "Look", std::move(axis)};
    item.onInputAxis.Listen(look, [=](float value) { apply(direction * value); });
  };
  bind("Mouse X", {1, 0}, turn);
  bind("Mouse Y", {0, 1}, turn);
  bind("Look Horizontal", {1, 0}, turnByStick);
  bind("Look Vertical", {0, 1}, turnByStick);
}

// A gloved hand with a signal lamp, which goes wherever the view does.
void AddHandLamp(SceneObject& walker, CameraViewTarget& eyes) {
  using namespace palette;
  // Right of the eye, below it and ahead of it. The lamp is modelled about this point, so changing
  // it moves the whole hand.
  constexpr Vec3 kGrip{0.27f, -0.27f, 0.55f};
  const auto hand = [=] {
    const Model lamp{Rod({0, 0.05f, -0.06f}, {0, 0.05f, 0.13f}, 0.03f, 8).Painted(kSignalYellow),
                     Rod({0, 0.05f, 0.1f}, {0, 0.05f, 0.17f}, 0.048f, 10).Painted(kCharcoal),
                     Box({0.1f, 0.09f, 0.12f}, 0.03f).Painted(kSlate),
                     Rod({0, -0.01f, -0.05f}, {0.02f, -0.03f, -0.1f}, 0.058f, 8).Painted(kCobalt),
                     Rod({0.02f, -0.03f, -0.1f}, {0.12f, -0.16f, -0.36f}, 0.062f, 8).Painted(kSnow)};
    return lamp.At(kGrip);
  };
  auto& parenter = walker.Add<FirstPersonCharacterWeaponParenter>();
  parenter.weaponsParent = walker.AddChild("Hand");
  AddModel(*parenter.weaponsParent, SharedMesh("Pilot Hand", hand)).castsShadow = false;
  // The hand starts under the walker and moves to the view's object when that view is selected, so
  // that it tilts with the head.
  eyes.onSelected.Listen(parenter, [&] { parenter.SetParent(eyes.Object()); });
}

}  // namespace

void DefineFlightAxes() {
  // Positive roll lifts the right wing.
  input::DefineAxis({"Roll", {Key::D}, {Key::A}, {"<Gamepad>/rightStick/x"}, -1, 5});
  input::DefineAxis({"Pitch", {Key::DownArrow}, {Key::UpArrow}, {"<Gamepad>/leftStick/y"}});
  input::DefineAxis({"Strafe Horizontal", {Key::Q}, {Key::E}});
  input::DefineAxis({"Strafe Vertical", {Key::LeftControl}, {Key::Space}});
  // The names must match those asked for in AddLookControls. The right stick's sideways axis
  // serves both Roll and this one; the look script is kept to the pilot and the deck gun, so it
  // turns nothing while a ship rolls.
  input::DefineAxis({.name = "Look Horizontal", .controls = {"<Gamepad>/rightStick/x"}});
  input::DefineAxis({.name = "Look Vertical", .controls = {"<Gamepad>/rightStick/y"}});
}

GameAgent& AddPlayerAgent(Scene& scene) {
  auto& agent = scene.Add("Player").Add<GameAgent>();
  agent.team = teams::Fleet();
  AddFlightControls(agent);
  AddWeaponControls(agent);
  AddControls<PlayerFirstPersonCharacterInput>(agent, "Walking Controls", {vehicle_classes::Pilot()});
  AddLookControls(agent);
  AddControls<PlayerVehicleEnterExitInput>(agent, "Boarding Controls").FillFromHierarchy();
  return agent;
}

VehicleEnterExitManager& AddPilotOnFoot(Scene& scene) {
  SceneObject& walker = scene.Add("Pilot On Foot");
  // Switched off before anything is added, so that the hatch sound, which plays when its source is
  // enabled, waits until the pilot steps out.
  walker.SetActive(false);
  walker.SetLayer(layer::kCharacter);
  walker.Add<Body>(BodySettings{.gravity = false, .kinematic = true});
  walker.Add<StepInterpolation>();
  walker.Add<CharacterController>(0.4f, 1.8f);
  SoundSource& speaker = AddSound(walker, flight_sounds::Hatch());
  speaker.positional = false;
  speaker.playsWhenEnabled = true;
  AddVehicle(walker, "Pilot", "On foot.", vehicle_classes::Pilot());

  auto& gimbal = walker.Add<GimbalController>();
  // The whole body turns sideways and only the head tilts, so looking up does not tip the walker.
  // The limits stop 5 degrees short of straight up and down, where the view could turn over.
  gimbal.horizontalPivot = walker;
  gimbal.verticalPivot = walker.AddChild("Head", kUp * 0.75f);
  gimbal.minVerticalPivotAngle = -85;
  gimbal.maxVerticalPivotAngle = 85;
  walker.Add<CameraTarget>().lookTarget = gimbal.verticalPivot;
  AddHandLamp(walker, AddView(*gimbal.verticalPivot, views::Cockpit(), 0, kZero));

  auto& legs = walker.Add<FirstPersonCharacterController>();
  legs.gimbalController = gimbal;
  legs.rotationSensitivityX = -1.5f;
  legs.rotationSensitivityY = 1.5f;
  legs.jumpSpeed = 6;
  legs.footstepSounds = flight_sounds::Footsteps();
  // Borrowed from the footsteps, which must therefore hold at least one sound; with just one, the
  // jump, the step and the landing sound alike.
  legs.jumpSound = legs.footstepSounds.back();
  legs.landSound = legs.footstepSounds.front();

  auto& manager = walker.Add<VehicleEnterExitManager>();
  manager.FillFromHierarchy();
  manager.specifyEnterableVehicleClasses = true;
  // Capital ships are not listed, so the pilot cannot board one from here, though the agent has
  // controls for them.
  manager.enterableVehicleClasses = {vehicle_classes::Fighter(), DeckGunClass()};
  return manager;
}

}  // namespace content::space
