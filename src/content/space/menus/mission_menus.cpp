/*
 * Builds the pause menu and the menus behind it on one canvas, and ties them to the game states
 * and the player's ship. The pause menu is the hub: it stays activated while its choices open the
 * others, and each menu checks that on closing to pick the next state. All the menus are created
 * before any is wired, since the wiring points them at each other. Changes of the focused vehicle
 * feed the power and trigger group menus, which in turn decide whether their buttons in the pause
 * menu work.
 */
#include "content/space/menus/mission_menus.h"

#include "app/flow/main_menu.h"
#include "combat/damage/health.h"
#include "combat/hud/hud_distance_lookup.h"
#include "combat/menus/controls_menu.h"
#include "combat/menus/menu_bar_controller.h"
#include "combat/menus/trigger_groups_menu.h"
#include "combat/power/power_management_menu.h"
#include "combat/states/game_state_listeners.h"
#include "combat/states/scene_loader.h"
#include "combat/utilities/application_quit.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/vehicles/vehicle.h"
#include "content/space/menus/menu_dialogs.h"
#include "content/space/menus/mission_states.h"
#include "content/space/modules/identities.h"

namespace content::space {
namespace {

constexpr int kMenusOrder = 50;

struct Menus {
  SimpleMenuManager& pause;
  ControlsMenuController& controls;
  PowerManagementMenuController& power;
  TriggerableGroupsMenuController& groups;
};

// Closing a menu goes back to the pause menu if it was opened from there, and otherwise to the fight.
void FreezeWhileOpen(SimpleMenuManager& menu, Asset<GameState> state, const SimpleMenuManager& pause) {
  auto& enter = menu.Object().Add<GameStateEnter>();
  enter.defaultGameState = std::move(state);
  menu.onMenuOpened.Listen(enter, [&enter] { enter.EnterGameState(); });
  // For the pause menu, `menu` and `pause` are one object, so this relies on MenuActivated being
  // false by the time onMenuClosed fires.
  menu.onMenuClosed.Listen(
      enter, [&enter, &pause] { enter.EnterGameState(pause.MenuActivated() ? states::Paused() : states::Gameplay()); });
}

// The hull of whatever the player is in, if it has one.
void AddHullBar(SceneObject& panel, SimpleMenuManager& pause) {
  SceneObject& row = AddElement(panel, "Hull", At(Align::Top, {0, -100}, {620, 28}));
  AddText(row, "Label", Filling(), "Hull",
          {.size = 21, .color = palette::kQuietText, .align = Align::Left, .bold = true});
  auto& bar = pause.Object().Add<MenuBarController>();
  bar.barParent = row;
  bar.bar = AddBar(row, "Bar", Filling(56, 4, 0, 4), kHullColor);
  // Read once at each opening, which is enough because the Paused state freezes time.
  pause.onMenuOpened.Listen(bar, [&bar] {
    const Ref<GameAgent> player = GameAgentManager::Instance()->FocusedGameAgent();
    const Ref<Health> health = player && player->Vehicle() ? player->Vehicle()->Get<Health>() : nullptr;
    // A missing agent, vehicle or Health all end here, so a later opening with a hull has to
    // enable the bar again.
    if (!health) return bar.DisableBar();
    bar.EnableBar();
    bar.SetValue(health->GetCurrentHealthFractionByType(health_types::Hull()));
  });
}

void FillPauseMenu(const Menus& menus) {
  SimpleMenuManager& pause = menus.pause;
  SceneObject& panel = AddDialog(pause.Object(), "Dialog", "Paused", {700, 590});
  // Only the dialog is switched off. The object with the menu script stays on, ready to open it.
  panel.Parent()->SetActive(false);
  AddHullBar(panel, pause);
  // Escape and Start also open the menu, through the pad in AddOpeners, which shows in Gameplay
  // only, so one key works both ways.
  Button& resume = AddButton(
      panel, "Resume", At(Align::Top, {0, -170}, {620, 76}),
      {"Resume", icons::Play(), palette::kLeaf, {"<Keyboard>/escape", "<Gamepad>/start", "<Gamepad>/buttonEast"}});
  resume.Clicked.Listen(pause, &SimpleMenuManager::CloseMenu);
  pause.UIObjects = {panel.Parent()};
  pause.firstSelected = resume.Object();
  pause.SetSelectFirstUIObject(true);

  auto& grid = AddElement(panel, "Choices", Filling(40, 30, 40, 226)).Add<Layout>(Layout::Kind::Grid);
  // Two cells and the gap make 302 + 16 + 302 = 620, as wide as the hull row and Resume above.
  // Eight choices take four rows, 4 x 70 + 3 x 14 = 322 high.
  grid.cell = {302, 70};
  grid.spacing = {16, 14};
  const auto add = [&](const std::string& label, Asset<Sprite> icon, Color color = palette::kPanelRaised) -> Button& {
    return AddButton(grid.Object(), label, Sized(grid.cell), {label, std::move(icon), color});
  };
  auto& loader = pause.Object().Add<SceneLoader>();
  const auto addExit = [&](const std::string& label, Asset<Sprite> icon, std::string_view scene) {
    // The listener keeps the string_view and not a copy of the text, so `scene` must outlive the
    // menu, as a string literal does.
    add(label, std::move(icon)).Clicked.Listen(loader, [&loader, scene] { loader.LoadScene(scene); });
  };
  add("Controls", icons::Gear(), palette::kCobalt).Clicked.Listen(menus.controls, &SimpleMenuManager::OpenMenu);
  add("Restart", icons::Reload()).Clicked.Listen(loader, &SceneLoader::ReloadActiveScene);
  Button& power = add("Power", icons::Bolt(), palette::kCobalt);
  addExit("Change Ship", icons::ArrowLeft(), "Loadout");
  Button& groups = add("Trigger Groups", icons::Target(), palette::kCobalt);
  addExit("Main Menu", icons::Menu(), kMainMenuScene);
  addExit("Showroom", icons::Eye(), "Showroom");
  add("Quit", icons::Exit(), palette::kWine)
      .Clicked.Listen(pause.Object().Add<ApplicationQuit>(), &ApplicationQuit::Quit);

  power.Clicked.Listen(menus.power, &SimpleMenuManager::OpenMenu);
  groups.Clicked.Listen(menus.groups, &SimpleMenuManager::OpenMenu);
  // `menus` is captured by value because the struct is a local of AddMissionMenus and is gone when
  // the menu opens. The checks run at each opening, since the player may have changed ships.
  pause.onMenuOpened.Listen(pause, [menus, &power, &groups] {
    power.interactable = menus.power.HasPower();
    groups.interactable = static_cast<bool>(menus.groups.triggerablesManager);
  });
}

void AddOpeners(SceneObject& canvas, const Menus& menus) {
  SceneObject& pad = AddPad(canvas, "Menu", At(Align::TopRight, {-60, -60}, {88, 88}),
                            {.icon = icons::Menu(), .shortcuts = {"<Keyboard>/escape", "<Gamepad>/start"}});
  pad.Add<Button>().Clicked.Listen(menus.pause, &SimpleMenuManager::OpenMenu);
  ShowInStates(canvas, pad);

  auto& keys = canvas.Add<MenuControls>();
  keys.menuOpenInputs = {{menus.controls, {"Menus", "Controls", Key::F1}},
                         {menus.power, {"Menus", "Power", Key::P}},
                         {menus.groups, {"Menus", "Trigger Groups", Key::G}}};
  // With the keys acting in Gameplay only, F1, P and G do not open a menu over one that is already
  // open.
  RestrictToStates(keys);
}

}  // namespace

void AddMissionMenus(Scene& scene) {
  auto& distances = scene.Add("Distance Labels").Add<HUDDistanceLookup>();
  distances.thresholdKM = 1000;
  distances.outOfRangeLabel = "FAR";

  SceneObject& canvas = AddCanvas(scene, "Mission Menus", kMenusOrder);
  const Menus menus{AddElement(canvas, "Pause Menu").Add<SimpleMenuManager>(), AddControlsMenu(canvas),
                    AddPowerMenu(canvas), AddTriggerGroupsMenu(canvas)};
  FillPauseMenu(menus);
  FreezeWhileOpen(menus.pause, states::Paused(), menus.pause);
  FreezeWhileOpen(menus.controls, states::InMenu(), menus.pause);
  FreezeWhileOpen(menus.power, states::InMenu(), menus.pause);
  FreezeWhileOpen(menus.groups, states::InMenu(), menus.pause);
  AddOpeners(canvas, menus);

  // The scene must already have its GameAgentManager. SetVehicle keeps both menus on the current
  // ship, which the pause menu's checks depend on.
  auto& focusedVehicleChanged = AgentManagerOf(scene).onFocusedVehicleChanged;
  focusedVehicleChanged.Listen(menus.power, &PowerManagementMenuController::SetVehicle);
  focusedVehicleChanged.Listen(menus.groups, &TriggerableGroupsMenuController::SetVehicle);
}

}  // namespace content::space
