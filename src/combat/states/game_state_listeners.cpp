/*
 * Two of these components subscribe to the state manager when they are created, and look each
 * entered state up in a list of their own. The answer picks which of two events to raise, or
 * whether a HUD is activated or deactivated. The compatibility checker has no subscription and
 * reads the manager's current state at the moment it is asked.
 */
#include "combat/states/game_state_listeners.h"

#include "combat/hud/hud_manager.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

void GameStateEnabler::WhenCreated() {
  if (const Ref<GameStateManager> manager = GameStateManager::Instance())
    manager->onEnteredGameState.Listen(*this, &GameStateEnabler::OnEnteredGameState);
}

void GameStateEnabler::OnEnteredGameState(Asset<GameState> state) {
  (Contains(compatibleGameStates, state) ? onCompatibleGameStateEntered : onIncompatibleGameStateEntered).Raise();
}

void GameStateHUDEnabler::WhenCreated() {
  if (const Ref<GameStateManager> manager = GameStateManager::Instance())
    manager->onEnteredGameState.Listen(*this, &GameStateHUDEnabler::OnEnteredGameState);
}

void GameStateHUDEnabler::SetVehicle(Ref<Vehicle> vehicle) {
  // A null vehicle clears the HUD, after which entered states are ignored. A newly found HUD is
  // left as it is until the next state is entered.
  hudManager = vehicle ? vehicle->GetInChildren<HUDManager>() : nullptr;
}

void GameStateHUDEnabler::OnEnteredGameState(Asset<GameState> state) {
  if (!hudManager) return;
  if (Contains(HUDActiveGameStates, state)) {
    hudManager->ActivateHUD();
  } else {
    hudManager->DeactivateHUD();
  }
}

bool GameStateCompatibilityChecker::IsCompatibleGameState() const {
  const Ref<GameStateManager> manager = GameStateManager::Instance();
  return !manager || Contains(compatibleGameStates, manager->CurrentGameState());
}

Getter GameStateCompatibilityChecker::FindGetter(std::string_view name) {
  if (name == "IsCompatibleGameState") return [this](const GetterValue&) { return IsCompatibleGameState(); };
  return nullptr;
}

}  // namespace game::Ulvard::Terrolan
