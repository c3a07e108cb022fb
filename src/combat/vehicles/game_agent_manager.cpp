/*
 * Keeps one agent in focus and passes on its vehicle changes and death. Changing focus moves the
 * subscriptions from the old agent to the new one, so listeners here need not resubscribe.
 */
#include "combat/vehicles/game_agent_manager.h"

#include "combat/vehicles/game_agent.h"
#include "engine/scene/find.h"

namespace game::Ulvard::Terrolan {

Ref<GameAgent> FindFirstPlayer() {
  for (GameAgent& agent : Alive(FindAll<GameAgent>())) {
    if (agent.isPlayer) return agent;
  }
  return nullptr;
}

void GameAgentManager::WhenStarted() {
  if (!startingFocusedGameAgent && findFirstPlayerInScene) startingFocusedGameAgent = FindFirstPlayer();
  if (!startingFocusedGameAgent) return;
  SetFocusedGameAgent(startingFocusedGameAgent);
  // The agent may have boarded its starting vehicle before the manager began listening, so that
  // change is relayed by hand.
  if (const Ref<Vehicle> vehicle = startingFocusedGameAgent->Vehicle()) OnFocusedVehicleChanged(vehicle);
}

void GameAgentManager::Register(Ref<GameAgent> agent, bool focus) {
  gameAgents.push_back(agent);
  if (focus) SetFocusedGameAgent(agent);
}

void GameAgentManager::Unregister(Ref<GameAgent> agent) {
  // Focus is dropped first, so its listeners run while the agent is still on the list.
  if (agent == focusedGameAgent) SetFocusedGameAgent(nullptr);
  Remove(gameAgents, agent);
}

void GameAgentManager::SetFocusedGameAgent(Ref<GameAgent> agent) {
  // Forgetting first also keeps an agent that is focused twice from being heard twice.
  if (focusedGameAgent) {
    focusedGameAgent->onEnteredVehicle.Forget(*this);
    focusedGameAgent->onDied.Forget(*this);
  }
  focusedGameAgent = agent;
  if (agent) {
    agent->onEnteredVehicle.Listen(*this, &GameAgentManager::OnFocusedVehicleChanged);
    agent->onDied.Listen(*this, &GameAgentManager::OnFocusedGameAgentDied);
  }
  onFocusedGameAgentChanged.Raise(agent);
}

}  // namespace game::Ulvard::Terrolan
