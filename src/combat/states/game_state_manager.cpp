/*
 * Takes requests for a state, checks them against the listed settings, and applies a match at once
 * or after its pause. Both paths end in the same private step, which sets time, sound and cursor
 * before it tells the listeners, so they find the new state already in force.
 */
#include "combat/states/game_state_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace game::Ulvard::Terrolan {
namespace {

void SetFrozen(bool frozen) {
  clocks::SetScale(frozen ? 0 : 1);
  audio::SetPaused(frozen);
}

}  // namespace

void GameStateManager::WhenCreated() {
  SceneService::WhenCreated();
  scenes::Unloading().Listen(*this, [] {
    input::SetCursor({.locked = false, .visible = true});
    SetFrozen(false);
  });
}

void GameStateManager::EnterGameState(Asset<GameState> state) {
  if (enteringState.IsRunning()) return;
  // The loop walks a copy because entering a state runs listeners, and one that edited the list
  // would otherwise invalidate the iteration.
  for (const GameStateInstance& settings : std::vector(gameStates)) {
    if (settings.gameState != state) continue;
    if (settings.restrictEntryStates && !Contains(settings.allowedEntryStates, currentGameState)) return;
    if (Approximately(settings.pauseBeforeEntry, 0)) {
      EnterGameState(settings);
    } else {
      enteringState = Start(EnterAfterPause(settings));
    }
  }
}

Routine GameStateManager::EnterAfterPause(GameStateInstance settings) {
  co_await Seconds(settings.pauseBeforeEntry);
  EnterGameState(settings);
}

void GameStateManager::EnterGameState(const GameStateInstance& settings) {
  // The handle is emptied before listeners run, so that one of them can ask for a further state
  // without being refused as pending.
  std::exchange(enteringState, {}).Stop();
  currentGameState = settings.gameState;
  SetFrozen(settings.freezeTimeOnEntry);
  SetCursorVisible(settings.showCursor);
  if (settings.centerCursorAtStart) CenterCursor();
  SetCursorLock(settings.lockCursor);
  onEnteredGameState.Raise(settings.gameState);
}

void GameStateManager::CenterCursor() {
  // The earlier lock is remembered because centring works by locking the cursor, and must leave
  // the lock as it was.
  const bool wasLocked = input::CursorState().locked;
  SetCursorLock(true);
  SetCursorLock(wasLocked);
}

void GameStateManager::SetCursorVisible(bool visible) { input::SetCursor({input::CursorState().locked, visible}); }

void GameStateManager::SetCursorLock(bool locked) { input::SetCursor({locked, input::CursorState().visible}); }

}  // namespace game::Ulvard::Terrolan
