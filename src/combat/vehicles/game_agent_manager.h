#pragma once

#include "combat/scene_service.h"

namespace game::Ulvard::Terrolan {

class GameAgent;
class Vehicle;

// Knows which agent is in focus, usually the player, and relays what happens to it, so that cameras, the HUD and the
// game's states need not follow agents themselves.
class GameAgentManager : public SceneService<GameAgentManager> {
 public:
  Ref<GameAgent> startingFocusedGameAgent;
  bool findFirstPlayerInScene = true;

  Signal<Ref<GameAgent>> onFocusedGameAgentChanged;
  Signal<> onFocusedGameAgentDied;
  Signal<Ref<Vehicle>> onFocusedVehicleChanged;

  virtual void Register(Ref<GameAgent> agent, bool focus = false);
  virtual void Unregister(Ref<GameAgent> agent);
  virtual void SetFocusedGameAgent(Ref<GameAgent> agent);

  const Refs<GameAgent>& GameAgents() const { return gameAgents; }
  Ref<GameAgent> FocusedGameAgent() const { return focusedGameAgent; }

 protected:
  void WhenStarted() override;

  virtual void OnFocusedGameAgentDied() { onFocusedGameAgentDied.Raise(); }
  void OnFocusedVehicleChanged(Ref<Vehicle> vehicle) { onFocusedVehicleChanged.Raise(vehicle); }

 private:
  Refs<GameAgent> gameAgents;
  Ref<GameAgent> focusedGameAgent;
};

// The first active agent in the loaded scenes that is a player.
Ref<GameAgent> FindFirstPlayer();

}  // namespace game::Ulvard::Terrolan
