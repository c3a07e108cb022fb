/*
 * Defines the mission's states and builds the manager that gives them their cursor and time
 * settings, along with helpers that let input scripts and objects follow the current state. The
 * states are assets with equal contents, so only their identity tells them apart, and other code
 * must get them through the states functions. AddMissionStates looks up the agent manager, so that
 * has to be in the scene first.
 */
#include "content/space/menus/mission_states.h"

#include "combat/input/general_input.h"
#include "combat/states/game_state_listeners.h"
#include "combat/utilities/platform_checker.h"
#include "combat/vehicles/game_agent_manager.h"

namespace content::space {
namespace {

enum class Phase { Gameplay, Launching, Paused, InMenu, Ended };

template <Phase>
Asset<GameState> StateOf() {
  // Each Phase instantiates its own static, made on the first call and shared by every later one.
  static const auto state = MakeAsset(GameState{});
  return state;
}

}  // namespace

Asset<GameState> states::Gameplay() { return StateOf<Phase::Gameplay>(); }
Asset<GameState> states::Launching() { return StateOf<Phase::Launching>(); }
Asset<GameState> states::Paused() { return StateOf<Phase::Paused>(); }
Asset<GameState> states::InMenu() { return StateOf<Phase::InMenu>(); }
Asset<GameState> states::Ended() { return StateOf<Phase::Ended>(); }

GameAgentManager& AgentManagerOf(const Scene& scene) {
  Ref<GameAgentManager> found;
  for (const SceneObject& root : Alive(scene.Roots())) {
    if (!found) found = root.Get<GameAgentManager>();
  }
  // Some root must carry a manager, or there is nothing to refer to here.
  return *found;
}

GameStateManager& AddMissionStates(Scene& scene) {
  // On a PC the mouse steers, so Gameplay and Launching hide and lock the cursor; elsewhere it
  // stays visible and free.
  const bool flownByMouse = PlatformChecker::IsPCPlatform();
  SceneObject& object = scene.Add("Game States");
  auto& manager = object.Add<GameStateManager>();
  manager.startingGameState = states::Gameplay();
  manager.gameStates = {
      {.gameState = states::Gameplay(), .showCursor = !flownByMouse, .lockCursor = flownByMouse},
      {.gameState = states::Launching(), .showCursor = !flownByMouse, .lockCursor = flownByMouse},
      {.gameState = states::Paused(), .freezeTimeOnEntry = true},
      {.gameState = states::InMenu(), .freezeTimeOnEntry = true},
      {.gameState = states::Ended()},
  };

  auto& hud = object.Add<GameStateHUDEnabler>();
  hud.HUDActiveGameStates = {states::Gameplay()};
  AgentManagerOf(scene).onFocusedVehicleChanged.Listen(hud, &GameStateHUDEnabler::SetVehicle);
  return manager;
}

void RestrictToStates(GeneralInput& script, GameStates allowed) {
  auto& checker = script.Object().Add<GameStateCompatibilityChecker>();
  checker.compatibleGameStates = std::move(allowed);
  // Added to whatever conditions the script already has. The method is named by a string, so
  // renaming it means changing it here too.
  script.inputUpdateConditions.conditionsList.push_back(Condition::That(checker, "IsCompatibleGameState"));
}

void ShowInStates(SceneObject& holder, SceneObject& shown, GameStates allowed) {
  auto& enabler = holder.Add<GameStateEnabler>();
  enabler.compatibleGameStates = std::move(allowed);
  enabler.onCompatibleGameStateEntered.Listen(shown, [&shown] { shown.SetActive(true); });
  enabler.onIncompatibleGameStateEntered.Listen(shown, [&shown] { shown.SetActive(false); });
}

}  // namespace content::space
