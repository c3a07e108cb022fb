/*
 * Equips a scene for driving, with a look area for the chase camera, panels for cars and tanks,
 * and the GameController that holds both panels. AddDriving is for maps where the player gets in
 * and out: it hands the look area and an exit button to the gameplay's views, both hidden at
 * first. AddDrivingOnly instead names the player's car and the list of cars, and adds a HUD with
 * picture switches, key hints and an options dialog. Both go through AddVehicleLook and
 * AddCarManager, and the manager must exist before hints or menus are attached to it.
 */
#include "content/driving/driving.h"

#include "app/flow/main_menu.h"
#include "app/layers.h"
#include "content/driving/panels.h"
#include "content/gameplay/control_kit.h"
#include "content/gameplay/gameplay.h"
#include "content/gameplay/hud.h"
#include "content/kit/icons.h"
#include "content/kit/key_hints.h"
#include "content/scenery/signs.h"
#include "driving/input/menu.h"
#include "driving/input/user_input.h"
#include "driving/rig/disappearing_text.h"
#include "driving/rig/game_controller.h"
#include "driving/touch/picture_switches.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "player/controls/device_drivers.h"
#include "player/controls/joystick.h"
#include "player/controls/look_joystick.h"
#include "player/controls/tank_controls.h"
#include "sandbox/modes/view_controller.h"

namespace content {
namespace {

constexpr int kPanelOrder = 1;  // in front of the look area
// In front of the panels, so that the options dialog covers the touch controls and the tank panel.
constexpr int kMenuOrder = 5;

// Each row holds a label, a keyboard path and a gamepad path. The touch pads pose as the same
// gamepad controls, such as buttonEast for the hand brake, so a change of control concerns both
// places.
std::vector<KeyHint> CarKeys() {
  return {{"Accelerate", "<Keyboard>/w", "<Gamepad>/rightTrigger"},
          {"Brake, back", "<Keyboard>/s", "<Gamepad>/leftTrigger"},
          {"Left", "<Keyboard>/a", "<Gamepad>/leftStick/left"},
          {"Right", "<Keyboard>/d", "<Gamepad>/leftStick/right"},
          {"Hand brake", "<Keyboard>/space", "<Gamepad>/buttonEast"},
          {"Boost", "<Keyboard>/f", "<Gamepad>/buttonSouth"},
          {"Set upright", "<Keyboard>/r", "<Gamepad>/buttonWest"},
          {"View", "<Keyboard>/c", "<Gamepad>/buttonNorth"},
          {"Lights", "<Keyboard>/l", "<Gamepad>/leftStickPress"},
          {"Signal left", "<Keyboard>/q", "<Gamepad>/dpad/left"},
          {"Signal right", "<Keyboard>/e", "<Gamepad>/dpad/right"},
          {"Hazards", "<Keyboard>/x", "<Gamepad>/dpad/up"}};
}

// The chase camera turns by a degree for each unit of drag, so this canvas has large ones.
SceneObject& AddVehicleLook(Scene& scene) {
  SceneObject& canvas = AddCanvas(scene, "Vehicle Look");
  // With a quarter of the usual reference size, a drag that is 400 units long on an ordinary
  // canvas counts as 100 here, and so turns the camera by 100 degrees.
  canvas.Get<Canvas>()->referenceSize = Canvas::kReferenceSize / 4.f;
  SceneObject& area = AddLookArea(canvas).Object();
  area.tag = tag::kVehicleLook;
  // AddLookArea has already put the LookDriver on the area; this only tunes it for vehicles.
  area.Get<LookDriver>()->mouseScale = 0.14f;
  area.Get<LookDriver>()->stickSpeed = {170, 90};
  return canvas;
}

SceneObject& AddTankPanel(Scene& scene) {
  SceneObject& panel = AddCanvas(scene, "Tank Controls", kPanelOrder);
  panel.Add<TanksControlls>().joystick = AddFixedStick(panel);
  AddImage(panel, "Crosshair", Sized(Vec2(40)), icons::Target(), kWhite.WithAlpha(0.85f));
  SceneObject& fire = AddFirePad(panel);
  // Clear of the dashboard.
  if (!application::IsMobile()) fire.Get<UiRect>()->SetAnchoredPosition({-80, 270});
  // Pressed, not a finished click, fires the gun. Both components sit on the pad, so they last as
  // long as it does.
  fire.Add<PressSignals>().Pressed.Listen(fire.Add<TankShootButton>(), &TankShootButton::OnClick);
  return panel;
}

// It comes after its panels, which must have been created by the time that it hides them.
GameController& AddCarManager(Scene& scene, SceneObject& hud) {
  SceneObject& carPanel = AddCanvas(scene, "Car Controls", kPanelOrder);
  AddTouchControls(carPanel);
  SceneObject& tankPanel = AddTankPanel(scene);
  auto& manager = scene.Add("Car Manager").Add<GameController>();
  manager.carUi = carPanel;
  manager.TankUi = tankPanel;
  // This text goes on the HUD, not on a panel, so it does not vanish when the car or tank panel is
  // hidden.
  manager.TimeScaleText = AddText(hud, "Time Scale", At(Align::Top, {0, -140}, {320, 36}), "",
                                  {.size = 26, .bold = true, .outlined = true});
  return manager;
}

template <class Switch>
void AddPictureSwitch(SceneObject& hud, std::string name, float y, std::string key) {
  Button& button = AddButton(hud, name, At(Align::TopLeft, {100, y}, {168, 58}),
                             {.label = name, .color = palette::kGlassPanel, .shortcuts = {std::move(key)}});
  // The switch writes into the button's own label. The lookup relies on AddButton naming that
  // child "Label", and its result is used at once.
  const Ref<Text> label = button.Object().FindChild("Label")->Get<Text>();
  label->size = 19;
  button.Object().Add<Switch>().CurrentFpsText = label;
}

DropDown& AddGamepadChoice(SceneObject& dialog, std::string name, float y) {
  // The name is copied for the label before the drop-down takes it by move. The label spans -260
  // to -40 and the list -40 to 260, so they meet without overlapping.
  AddText(dialog, "Label", At(Align::Top, {-150, y}, {220, 40}), name, {.align = Align::Left});
  return AddDropDown(dialog, std::move(name), At(Align::Top, {110, y}, {300, 58}));
}

void AddOptions(SceneObject& hud, Drosk::Menu& menu, GameController& manager) {
  const ButtonStyle opener{
      .label = "Options", .icon = icons::Gear(), .shortcuts = {"<Keyboard>/tab", "<Gamepad>/select"}};
  Button& open = AddPad(hud, "Options", At(Align::TopRight, {-168, -60}, Vec2(88)), opener).Add<Button>();

  SceneObject& dialog = AddDialog(hud, "Options Dialog", "Options", {600, 500});
  // The parent is what gets hidden, so whatever AddDialog puts around the dialog goes with it.
  menu.MainParent = dialog.Parent();
  menu.MainParent->SetActive(false);
  menu.GamepadPlayer1 = AddGamepadChoice(dialog, "First gamepad", -120);
  menu.GamepadPlayer2 = AddGamepadChoice(dialog, "Second gamepad", -190);
  // Buttons are 252 wide, so a pair at -134 and 134 leaves a gap of 16 and lines up with the outer
  // edges of the gamepad rows.
  const auto addButton = [&](const char* name, Vec2 place, ButtonStyle style = {}) -> Button& {
    style.label = name;
    return AddButton(dialog, name, At(Align::Top, place, {252, 64}), std::move(style));
  };
  // "Start again" takes the name of the scene that the HUD is in, so the dialog needs no change
  // for another scene.
  menu.ButtonScenes = {{addButton("Start again", {-134, -280}), {hud.OwningScene()->name}},
                       {addButton("Tank yard", {134, -280}), {"TankYard"}}};
  Button& changeCar = addButton("Change car", {0, -356});
  // Tab and select are on the opener too, so the key that opens the dialog also closes it.
  Button& close =
      addButton("Close", {0, -440},
                {.color = palette::kAccent,
                 .shortcuts = {"<Keyboard>/tab", "<Keyboard>/escape", "<Gamepad>/select", "<Gamepad>/buttonEast"}});

  // Copies of this lambda live on in the listeners. They refer to the menu and the manager, not to
  // locals of this function. Player1 is read at each call, because "Change car" can replace it,
  // and it must be set by the time the dialog is opened.
  const auto show = [&menu, &manager](bool shown) {
    menu.MainParent->SetActive(shown);
    manager.Player1->GetInChildren<UserInput>()->OnSetPause(shown);
  };
  open.Clicked.Listen(menu, std::bind_front(show, true));
  close.Clicked.Listen(menu, std::bind_front(show, false));
  changeCar.Clicked.Listen(menu, [&manager, show] {
    manager.SetNextCar();
    // The next car comes with a rig of its own, which must wait for the dialog too.
    show(true);
  });
}

}  // namespace

void AddDriving(Gameplay& gameplay) {
  SceneObject& exitHud = AddCanvas(gameplay.scene, "Vehicle HUD", kPanelOrder);
  AddExitButton(exitHud, *gameplay.views);
  gameplay.views->vehicleView = {AddVehicleLook(gameplay.scene), exitHud};
  // Both canvases stay hidden until the views show them for a vehicle.
  for (SceneObject& object : Alive(gameplay.views->vehicleView)) object.SetActive(false);
  GameController& manager = AddCarManager(gameplay.scene, gameplay.sharedHud);
  // The hints are children of the car panel, so they show and hide with it.
  if (!application::IsMobile()) AddKeyHints(*manager.carUi, CarKeys());
}

void AddDrivingOnly(Scene& scene, CarController& car, const Refs<CarController>& others) {
  AddVehicleLook(scene);
  SceneObject& hud = AddCanvas(scene, "Driving HUD", kMenuOrder);
  GameController& manager = AddCarManager(scene, hud);
  manager.PlayerCar1 = car;
  manager.AllCars = others;
  // The player's car goes first: with others B and C, the list becomes car, B, C. `others` must
  // not contain the car, or it would be listed twice.
  manager.AllCars.insert(manager.AllCars.begin(), car);

  AddMenuButton(hud);
  AddPictureSwitch<QualitySwitch>(hud, "Quality", -45, "<Keyboard>/f5");
  AddPictureSwitch<TargetFrameSwitch>(hud, "Frame Rate Cap", -113, "<Keyboard>/f6");
  std::vector<KeyHint> keys = CarKeys();
  keys.insert(keys.end(), {{"Trailer", "<Keyboard>/t", "<Gamepad>/dpad/down"},
                           {"Next car", "<Keyboard>/n", "<Gamepad>/select"},
                           {"Fresh car", "<Keyboard>/f2", ""},
                           {"Hide these", "<Keyboard>/f1", ""}});
  auto& menu = hud.Add<Drosk::Menu>();
  // Made on a phone as well, unlike in AddDriving, because the menu keeps the result as
  // HelpUIParent.
  menu.HelpUIParent = AddKeyHints(*manager.carUi, keys);
  AddOptions(hud, menu, manager);
}

void AddStartNotice(Scene& scene, std::string text, Vec3 position, float heading) {
  SceneObject& place = scene.Add("Start Notice", position, {0, heading, 0});
  place.SetLayer(layer::kIgnoreRays);
  // As a trigger it notices cars without stopping them.
  place.Add<BoxCollider>(Vec3{1, 1, 1}, kUp * 0.8f).SetTrigger();
  // The offset is local to the place, so the text hangs 12 ahead along the heading, whichever way
  // that points.
  SceneObject& canvas = AddWorldCanvas(place, "Notice", {0, 3.4f, 12});
  auto& notice = place.Add<DisappearingText>();
  notice.Action = DisappearingText::DisappearAction::OnExit;
  notice.DisappearTime = 1;
  notice.Text = AddText(canvas, "Text", Sized({1400, 200}), std::move(text),
                        {.size = 130, .color = palette::kAccent, .bold = true, .outlined = true});
}

}  // namespace content
