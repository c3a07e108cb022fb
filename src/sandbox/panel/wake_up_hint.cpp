/*
 * Checks the actors every frame and, once one is awake, hides the hint and disables itself for
 * good.
 */
#include "sandbox/panel/wake_up_hint.h"

#include "sandbox/actors/actors_controller.h"

namespace game {

void WakeUpHint::EachFrame() {
  const ActorsController& actors = *ActorsController::Instance();
  const bool learnt = actors.IsSomeActorActive();
  hint->SetActive(!learnt && !actors.combatActors.empty());
  if (learnt) SetEnabled(false);
}

}  // namespace game
