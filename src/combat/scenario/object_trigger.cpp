/*
 * Watches one object in two ways, by its distance on each frame and by its overlaps with the
 * trigger volume, and reports both through the same pair of signals. GameAgentTrigger only chooses
 * what is watched: it keeps the object set to its agent's vehicle, and follows the focus when no
 * agent was given.
 */
#include "combat/scenario/object_trigger.h"

#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game::Ulvard::Terrolan {

void ObjectTrigger::EachFrame() {
  const bool isNear = triggerObject && Distance(triggerObject->Position(), Position()) <= triggerDistance;
  // Stores the new answer and hands back the previous one, so that leaving is acted on in one
  // frame only.
  const bool wasNear = std::exchange(triggerObjectWithinDistance, isNear);
  if (isNear) {
    // The latch stays set while the object is near, so coming near raises the signal once until a
    // reset clears it.
    if (distanceTrigger && !std::exchange(triggered, true)) onTriggered.Raise();
  } else if (wasNear && triggerObject && resetOnDistanceExceeded) {
    ResetTrigger();
  }
}

void ObjectTrigger::WhenOverlapBegins(Collider& other) {
  if (IsWatched(other)) onTriggered.Raise();
}

void ObjectTrigger::WhenOverlapEnds(Collider& other) {
  if (resetOnTriggerExit && IsWatched(other)) ResetTrigger();
}

bool ObjectTrigger::IsWatched(const Collider& collider) const {
  const Ref<Body> body = collider.AttachedBody();
  // A collider stands for the object that carries its body, so a hull part matches when the
  // vehicle is the one watched.
  return triggerObject.TryGet() == &(body ? body->Object() : collider.Object());
}

void ObjectTrigger::ResetTrigger() {
  triggered = false;
  onTriggerReset.Raise();
}

void GameAgentTrigger::WhenStarted() {
  if (triggerGameAgent) {
    SetTriggerGameAgent(triggerGameAgent);
  } else if (const Ref<GameAgentManager> agents = GameAgentManager::Instance()) {
    SetTriggerGameAgent(agents->FocusedGameAgent());
    agents->onFocusedGameAgentChanged.Listen(*this, &GameAgentTrigger::SetTriggerGameAgent);
  }
}

void GameAgentTrigger::SetTriggerGameAgent(Ref<GameAgent> agent) {
  // At the start this is handed the agent already in the field; forgetting before listening leaves
  // it with one subscription, not two.
  if (triggerGameAgent) {
    triggerGameAgent->onEnteredVehicle.Forget(*this);
    triggerObject = nullptr;
  }
  triggerGameAgent = agent;
  if (!agent) return;
  if (agent->Vehicle()) triggerObject = agent->Vehicle()->Object();
  agent->onEnteredVehicle.Listen(*this, &GameAgentTrigger::OnTriggerGameAgentEnteredVehicle);
}

void GameAgentTrigger::OnTriggerGameAgentEnteredVehicle(Ref<Vehicle> vehicle) {
  // Leaving for no vehicle clears the watched object, and EachFrame then counts it as not near.
  triggerObject = vehicle ? &vehicle->Object() : nullptr;
}

}  // namespace game::Ulvard::Terrolan
