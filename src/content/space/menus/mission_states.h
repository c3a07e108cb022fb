#pragma once

#include "combat/states/game_state_manager.h"
#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class GameAgentManager;
class GeneralInput;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

namespace states {
Asset<GameState> Gameplay();   // the mouse is captured, and the HUD shows
Asset<GameState> Launching();  // time runs, but the pilot only watches
Asset<GameState> Paused();     // frozen, under the pause menu
Asset<GameState> InMenu();     // frozen, under any other menu
Asset<GameState> Ended();      // won or lost: time runs, and the cursor is free
}  // namespace states

// For wiring a scene that is still being built, whose managers are not yet awake.
GameAgentManager& AgentManagerOf(const Scene& scene);

// The manager of those states, which starts in Gameplay, and what shows the player's HUD in that state alone. Call it
// after AddCombatManagers.
GameStateManager& AddMissionStates(Scene& scene);

// Lets an input script act only in these states.
void RestrictToStates(GeneralInput& script, GameStates allowed = {states::Gameplay()});
// Switches `shown` on in these states and off in the others. `holder` is any object that stays on.
void ShowInStates(SceneObject& holder, SceneObject& shown, GameStates allowed = {states::Gameplay()});

}  // namespace content::space
