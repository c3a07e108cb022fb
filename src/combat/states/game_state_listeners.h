#pragma once

#include "combat/states/game_state_manager.h"
#include "engine/scene/getters.h"

namespace game::Ulvard::Terrolan {

class HUDManager;
class Vehicle;

// Lets a button or an event ask for a state.
class GameStateEnter : public Component {
 public:
  Asset<GameState> defaultGameState;

  void EnterGameState() { EnterGameState(defaultGameState); }
  void EnterGameState(Asset<GameState> state) { GameStateManager::Instance()->EnterGameState(std::move(state)); }
};

// Raises one event or the other whenever a state is entered.
class GameStateEnabler : public Component {
 public:
  GameStates compatibleGameStates;
  Signal<> onCompatibleGameStateEntered, onIncompatibleGameStateEntered;

 protected:
  void WhenCreated() override;
  virtual void OnEnteredGameState(Asset<GameState> state);
};

// Shows the HUD of a vehicle in some states, and hides it in the others.
class GameStateHUDEnabler : public Component {
 public:
  Ref<HUDManager> hudManager;
  GameStates HUDActiveGameStates;

  void SetVehicle(Ref<Vehicle> vehicle);
  void ClearReferences() { hudManager = nullptr; }
  void OnEnteredGameState(Asset<GameState> state);

 protected:
  void WhenCreated() override;
};

// Lets a condition ask whether the game is in one of some states, through the named getter "IsCompatibleGameState".
class GameStateCompatibilityChecker : public Component, public NamedGetters {
 public:
  GameStates compatibleGameStates;

  // True in a scene without states.
  bool IsCompatibleGameState() const;

  Getter FindGetter(std::string_view name) override;
};

}  // namespace game::Ulvard::Terrolan
