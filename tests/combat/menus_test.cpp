/*
 * Exercises the mission's game states and two in-game menus. The state tests load a mission scene,
 * edit the settings of single states in place and then request entries from the GameStateManager,
 * watching the global clock, sound and cursor. The menu tests build one menu on a canvas, drive it
 * through its public methods and compare the texts under its item parent, in order, with the
 * expected table.
 */
#include "combat/menus/controls_menu.h"
#include "combat/menus/trigger_groups_menu.h"
#include "combat/states/game_state_listeners.h"
#include "combat/targeting/player_weapon_target_selector_input.h"
#include "content/space/menus/menu_dialogs.h"
#include "content/space/menus/mission_states.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/ui/screen_contents.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using testing::ElementsAre;

class GameStateTest : public WorldTest {
 protected:
  // Initialised by LoadMission, which therefore must not use this member itself; every test starts
  // with the mission already running.
  GameStateManager& manager = LoadMission();

  GameStateManager& LoadMission() {
    scenes::Register("Mission", [](Scene& scene) {
      AddCombatManagers(scene, false);
      AddMissionStates(scene);
    });
    scenes::Load("Mission");
    RunFrames(2);
    return *GameStateManager::Instance();
  }
  // Returns a reference into the manager's list, so changes apply to the next entry request. The
  // search result is not compared with the end, so the state must be listed.
  GameStateInstance& SettingsOf(const Asset<GameState>& state) {
    return *std::ranges::find(manager.gameStates, state, &GameStateInstance::gameState);
  }
};

TEST_F(GameStateTest, LeavingTheSceneWhileFrozenPutsTimeSoundAndTheCursorBack) {
  // Must be set before entering the state, so that there is a locked cursor to release. Time
  // scale, sound and cursor outlive the scene, and leaving it has to reset all three.
  SettingsOf(states::Paused()).lockCursor = true;
  manager.EnterGameState(states::Paused());
  EXPECT_EQ(clocks::Scale(), 0);
  EXPECT_TRUE(audio::IsPaused());
  scenes::Register("Elsewhere", [](Scene&) {});
  scenes::Load("Elsewhere");
  RunFrames(2);
  EXPECT_EQ(clocks::Scale(), 1);
  EXPECT_FALSE(audio::IsPaused());
  EXPECT_FALSE(input::CursorState().locked);
}

TEST_F(GameStateTest, RequestsAreDroppedWhenRestrictedOrWhileAnEntryIsPending) {
  SettingsOf(states::Ended()).restrictEntryStates = true;
  // Ended may now be entered from Launching alone, so the request from Gameplay is dropped and the
  // one at the end of the test succeeds.
  SettingsOf(states::Ended()).allowedEntryStates = {states::Launching()};
  manager.EnterGameState(states::Ended());
  EXPECT_EQ(manager.CurrentGameState(), states::Gameplay());

  SettingsOf(states::Launching()).pauseBeforeEntry = 0.5f;
  manager.EnterGameState(states::Launching());
  // Arrives during the half-second pause before Launching and is dropped rather than queued: a
  // second later the state is Launching, not Paused.
  manager.EnterGameState(states::Paused());
  RunFor(1);
  EXPECT_EQ(manager.CurrentGameState(), states::Launching());
  manager.EnterGameState(states::Ended());
  EXPECT_EQ(manager.CurrentGameState(), states::Ended());
}

TEST_F(GameStateTest, AnInterruptedEntryDoesNotBlockLaterOnes) {
  SettingsOf(states::Launching()).pauseBeforeEntry = 5;
  manager.EnterGameState(states::Launching());
  // Switching the object off cuts the five-second wait short. If the entry still counted as
  // pending afterwards, the request for Ended would be dropped.
  manager.Object().SetActive(false);
  manager.Object().SetActive(true);
  manager.EnterGameState(states::Ended());
  EXPECT_EQ(manager.CurrentGameState(), states::Ended());
}

class MenuTest : public CombatTest {
 protected:
  // Menu is deduced from the function passed in, so Make(AddControlsMenu) returns a
  // ControlsMenuController.
  template <class Menu>
  Menu& Make(Menu& (*add)(SceneObject& canvas)) {
    return *Build([add](SceneObject& root) { add(AddCanvas(root, "Canvas")); }).template GetInChildren<Menu>();
  }
  static std::vector<std::string> TextsUnder(const SceneObject& parent) {
    std::vector<std::string> texts;
    for (const Text& text : Alive(parent.GetAllInChildren<Text>())) texts.push_back(text.text);
    return texts;
  }
};

TEST_F(MenuTest, TheControlsMenuListsEachGroupOnceAndOpensWithTheFocusSet) {
  // Moves one binding into a group of its own, so the list must start a second heading; the other
  // three share a single one.
  SceneObject::Create("Keys").Add<PlayerWeaponTargetSelectorInput>().nearestTargetInput = {"Other", "Odd",
                                                                                           Key::LeftShift};
  ControlsMenuController& menu = Make(AddControlsMenu);
  menu.OpenMenuDelayed(0.1f);
  RunFor(0.2);
  EXPECT_THAT(TextsUnder(*menu.controlsMenuItemsParent),
              ElementsAre("TARGET SELECTION", "Next", "Period", "Previous", "Comma", "Front", "M", "OTHER", "Odd",
                          "Left Shift"));
  EXPECT_EQ(ui::Focused(), menu.firstSelected);
}

TEST_F(MenuTest, TriggerGroupsAreEditedAsATable) {
  SceneObject& ship = Ship(teams::Fleet(), kZero, {modules::Thumper(), modules::SwarmPod()});
  TriggerableGroupsMenuController& menu = Make(AddTriggerGroupsMenu);
  RunFrames();
  menu.SetVehicle(ship.Get<Vehicle>());
  menu.OpenMenu();
  menu.AddNewGroup();
  menu.CycleSelectedTriggerGroup(true, true);
  // With two weapons, three steps without wrapping stop at the second, whose cell shows "_". The
  // value 2 written next lands there and turns group 1 into 0, 2.
  for (int step = 0; step < 3; ++step) menu.CycleFocusedTriggerItem(true, false);
  EXPECT_THAT(TextsUnder(*menu.groupItemParent),
              ElementsAre("Thumper", "Swarm Pod", "GRP 0", "0", "1", "GRP 1", "0", "_"));
  menu.SetTriggerGroupTriggerValue(2);
  EXPECT_THAT(TriggersOf(ship).GetTriggerValues(1), ElementsAre(0, 2));

  // Neither a removed group nor another ship's weapon stays in focus.
  for (int removal = 0; removal < 3; ++removal) menu.RemoveFocusedGroup();
  // There were two groups, so the third removal had nothing left to remove. Moving the focus and
  // writing a value must not bring a group back.
  menu.CycleFocusedTriggerItem(true, true);
  menu.SetTriggerGroupTriggerValue(1);
  EXPECT_EQ(TriggersOf(ship).NumGroups(), 0);
  menu.CloseMenu();
  SceneObject& other = Ship(teams::Fleet(), kUp * 50.f, {modules::Thumper()});
  RunFrames();
  menu.SetVehicle(other.Get<Vehicle>());
  menu.OpenMenu();
  // Nothing has been focused since the new ship was set, so the write is ignored and its group
  // keeps the value 0.
  menu.SetTriggerGroupTriggerValue(1);
  EXPECT_THAT(TextsUnder(*menu.groupItemParent), ElementsAre("Thumper", "GRP 0", "0"));
}

}  // namespace

}  // namespace content::space
