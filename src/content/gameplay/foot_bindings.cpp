/*
 * Turns keyboard, mouse and gamepad input into calls on the on-foot character and its helper
 * components. One JSON table names the actions and their keys; an ActionDriver on the foot HUD is
 * built from it, and each Bind joins an action's name to a handler. Handlers that depend on the
 * equipped slot or on a held object test for it when the input arrives, not when they are bound. A
 * second table feeds a help card, which is built only where the platform is not mobile.
 */
#include "content/gameplay/foot_bindings.h"

#include "content/kit/screen.h"
#include "engine/platform/application.h"
#include "player/character/character.h"
#include "player/controls/device_drivers.h"
#include "player/controls/sandbox_link.h"
#include "player/controls/shoot_button.h"
#include "player/hud/change_weapon_panel.h"
#include "player/hud/readouts.h"
#include "player/motion/item_motions.h"
#include "player/motion/lower_weapon.h"
#include "player/movement/crouching_input.h"
#include "player/services/time_controls.h"
#include "player/weapons/laser_sight.h"

namespace content {

namespace {

// AddFootBindings looks these actions up by name, so a name changed here must change there too.
// "Holster" needs the key held for 0.3 seconds, so a quick tap does not perform it. "Lean" is a
// composite axis: Z is its negative side and X its positive side, and its handler therefore gets a
// signed value instead of a press.
constexpr std::string_view kActions = R"json({"name": "Player", "maps": [{"name": "On Foot",
  "actions": [
    {"name": "Aim", "type": "Button"}, {"name": "Run", "type": "Button"}, {"name": "Crouch", "type": "Button"},
    {"name": "Reload", "type": "Button"}, {"name": "Inspect", "type": "Button"}, {"name": "Melee", "type": "Button"},
    {"name": "Grenade", "type": "Button"}, {"name": "Swap", "type": "Button"}, {"name": "Lower", "type": "Button"},
    {"name": "Laser", "type": "Button"}, {"name": "Slower", "type": "Button"}, {"name": "Faster", "type": "Button"},
    {"name": "Help", "type": "Button"}, {"name": "Lean", "type": "Value"},
    {"name": "Holster", "type": "Button", "interactions": "Hold(duration=0.3)"}],
  "bindings": [
    {"action": "Aim", "path": "<Mouse>/rightButton"}, {"action": "Aim", "path": "<Gamepad>/leftTrigger"},
    {"action": "Run", "path": "<Keyboard>/leftShift"}, {"action": "Run", "path": "<Gamepad>/leftStickPress"},
    {"action": "Crouch", "path": "<Keyboard>/leftCtrl"}, {"action": "Crouch", "path": "<Gamepad>/buttonEast"},
    {"action": "Reload", "path": "<Keyboard>/r"}, {"action": "Reload", "path": "<Gamepad>/buttonWest"},
    {"action": "Swap", "path": "<Keyboard>/q"}, {"action": "Swap", "path": "<Gamepad>/buttonNorth"},
    {"action": "Inspect", "path": "<Keyboard>/i"}, {"action": "Inspect", "path": "<Gamepad>/dpad/up"},
    {"action": "Holster", "path": "<Keyboard>/h"}, {"action": "Holster", "path": "<Gamepad>/dpad/down"},
    {"action": "Melee", "path": "<Keyboard>/v"}, {"action": "Melee", "path": "<Gamepad>/dpad/left"},
    {"action": "Grenade", "path": "<Keyboard>/g"}, {"action": "Grenade", "path": "<Gamepad>/dpad/right"},
    {"action": "Laser", "path": "<Keyboard>/l"}, {"action": "Laser", "path": "<Gamepad>/rightStickPress"},
    {"action": "Lower", "path": "<Keyboard>/b"},
    {"action": "Slower", "path": "<Keyboard>/leftBracket"}, {"action": "Faster", "path": "<Keyboard>/rightBracket"},
    {"action": "Help", "path": "<Keyboard>/f1"},
    {"action": "Lean", "path": "1DAxis", "isComposite": true},
    {"action": "Lean", "name": "negative", "path": "<Keyboard>/z", "isPartOfComposite": true},
    {"action": "Lean", "name": "positive", "path": "<Keyboard>/x", "isPartOfComposite": true}]}]})json";

// Written by hand and not derived from kActions, so a key that moves there has to be moved here as
// well. Only the keyboard and mouse are listed. A new row needs no layout change, because the
// card's height follows the number of rows.
constexpr std::pair<const char*, const char*> kHelp[] = {
    {"Right button", "Aim, or grab"},
    {"Shift", "Run"},
    {"Ctrl", "Crouch"},
    {"Q", "Spawner or gun"},
    {"R", "Reload"},
    {"G", "Grenade"},
    {"V", "Knife"},
    {"I", "Inspect"},
    {"Hold H", "Holster"},
    {"Z  X", "Lean"},
    {"B", "Lower the weapon"},
    {"L", "Laser"},
    {"[  ]", "Slower, faster"},
};

// The 13 rows give a card 30 * 13 + 40 = 430 high. Rows start 35 below the card's top and step
// down by 30, which puts the last at -35 - 30 * 12 = -395.
void AddHelpCard(SceneObject& hud) {
  constexpr float kRow = 30;
  AddText(hud, "Help Hint", At(Align::TopLeft, {124, -128}, {200, 24}), "Hold F1 for the keys",
          {.size = 16, .align = Align::Left, .outlined = true});
  Image& card = AddPanel(hud, "Help", Sized({400, kRow * Count(kHelp) + 40}));
  // Without this, the open card would catch the pointers that are meant for the controls behind
  // it.
  card.takesPointers = false;
  card.Object().SetActive(false);
  for (int row = 0; row < Count(kHelp); ++row) {
    const float y = -35 - kRow * static_cast<float>(row);
    AddText(card.Object(), "Keys", At(Align::Top, {-110, y}, {150, kRow}), kHelp[row].first,
            {.size = 20, .color = palette::kAccent, .align = Align::Right, .bold = true});
    AddText(card.Object(), "Meaning", At(Align::Top, {85, y}, {200, kRow}), kHelp[row].second,
            {.size = 20, .align = Align::Left});
  }
  // The component sits on the HUD and not on the card, since the card itself starts out inactive.
  hud.Add<TutorialCard>().card = card.Object();
}

}  // namespace

// Needs a finished Gameplay: the character must already carry its crouching, leaning and laser
// inputs and its lowerWeapon, which are dereferenced here without a check, and the fire button and
// weapon panel must exist. The handlers run long after this call, so they hold the character, the
// panel or the button, and not the Gameplay, which lives only while the scene is being built.
void AddFootBindings(Gameplay& gameplay) {
  Character& character = gameplay.character;
  auto& driver = gameplay.footHud.Add<ActionDriver>(kActions);
  driver.Bind("Run", character, &Character::OnTryRun);
  driver.Bind("Reload", character, &Character::OnTryPlayReload);
  driver.Bind("Help", character, &Character::OnUpdateTutorial);
  driver.Bind("Crouch", *character.Get<CrouchingInput>(), &CrouchingInput::Crouch);
  driver.Bind("Lean", *character.Get<LeaningInput>(), &LeaningInput::Lean);
  driver.Bind("Lower", *character.lowerWeapon, &LowerWeapon::Lower);
  driver.Bind("Laser", *character.Get<LaserToggleInput>(), &LaserToggleInput::Input);

  auto& time = gameplay.footHud.Add<TimeHandler>();
  driver.Bind("Slower", time, &TimeHandler::Decrease);
  driver.Bind("Faster", time, &TimeHandler::Increase);
  // An action reports more than one phase for a press. Acting on Performed alone makes one press
  // swap once, with no second swap on release.
  driver.Bind("Swap", gameplay.weaponPanel, [&panel = gameplay.weaponPanel](const ActionContext& context) {
    if (context.phase == ActionPhase::Performed) panel.Swap();
  });

  // With the gravity gun in hand, the same button grabs.
  driver.Bind("Aim", character, [&character](const ActionContext& context) {
    // The slot is read at every event. With the spawner equipped, a press stops here, but a cancel
    // still passes: if the player starts to aim with a gun and switches to the spawner before
    // letting go, the character still hears that aiming has ended.
    const bool grabs = character.GetInventory()->GetEquippedIndex() == slot::kSpawner;
    if (!grabs || context.phase == ActionPhase::Canceled) character.OnTryAiming(context);
  });
  // While it holds something, the gamepad's arrows turn that instead.
  const auto bindUnlessHolding = [&](std::string_view action, void (Character::*handler)(const ActionContext&)) {
    // The stored lambda copies `handler` and takes its own Ref to the fire button, because this
    // helper's parameters are gone once it returns. Only the outer lambda, which does not outlive
    // the function, may capture everything by reference.
    driver.Bind(action, character,
                [&character, handler, fire = Ref(gameplay.fireButton)](const ActionContext& context) {
                  if (!sandbox_link::IsHolding(fire->gravyGun)) (character.*handler)(context);
                });
  };
  bindUnlessHolding("Inspect", &Character::OnTryInspect);
  bindUnlessHolding("Holster", &Character::OnTryHolster);
  bindUnlessHolding("Melee", &Character::OnTryMelee);
  bindUnlessHolding("Grenade", &Character::OnTryThrowGrenade);

  if (!application::IsMobile()) AddHelpCard(gameplay.footHud);
}

}  // namespace content
