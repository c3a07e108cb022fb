#pragma once

#include "combat/scene_service.h"

namespace game::Ulvard::Terrolan {

// A phase of the game, such as flying or being paused, compared by identity.
struct GameState {};

using GameStates = std::vector<Asset<GameState>>;
using OnEnteredGameStateEventHandler = Signal<Asset<GameState>>;

// What entering one state does to time, sound and the cursor.
struct GameStateInstance {
  Asset<GameState> gameState;
  bool freezeTimeOnEntry = false;
  float pauseBeforeEntry = 0;  // scaled seconds, so it must be 0 for a state that follows a frozen one
  bool showCursor = true;
  bool centerCursorAtStart = true;
  bool lockCursor = false;
  bool restrictEntryStates = false;
  GameStates allowedEntryStates{};
};

// Switches the scene between its states, and tells the HUD, the inputs and the menus. Unloading any scene puts time,
// sound and the cursor back to normal.
class GameStateManager : public SceneService<GameStateManager> {
 public:
  Asset<GameState> startingGameState;
  std::vector<GameStateInstance> gameStates;
  OnEnteredGameStateEventHandler onEnteredGameState;

  const Asset<GameState>& CurrentGameState() const { return currentGameState; }
  // Ignored for a state that it does not list, from a state that may not lead there, and while an entry is pending.
  void EnterGameState(Asset<GameState> state);

  static void CenterCursor();
  static void SetCursorVisible(bool visible);
  static void SetCursorLock(bool locked);

 protected:
  void WhenCreated() override;
  void WhenStarted() override { EnterGameState(startingGameState); }

 private:
  void EnterGameState(const GameStateInstance& settings);
  Routine EnterAfterPause(GameStateInstance settings);

  Asset<GameState> currentGameState;
  RoutineHandle enteringState;  // runs while an entry is pending
};

}  // namespace game::Ulvard::Terrolan
