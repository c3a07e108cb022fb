/*
 * Passes a crouch action on to the movement, either held or toggled. In hold mode the action's
 * phases set a flag that EachFrame sends on; otherwise each performed phase toggles.
 */
#include "player/movement/crouching_input.h"

#include "engine/input/input_actions.h"
#include "player/character/character_behaviour.h"
#include "player/movement/movement.h"
#include "player/services/log.h"

namespace game {

bool CrouchingInput::MayAct() const {
  return Log::HasReferences(*this, characterBehaviour, movementBehaviour) && characterBehaviour->IsCursorLocked();
}

void CrouchingInput::EachFrame() {
  // Repeated on each frame, so an attempt that fails is made again.
  if (holdToCrouch && MayAct()) movementBehaviour->TryCrouch(holding);
}

void CrouchingInput::Crouch(const ActionContext& context) {
  if (!MayAct()) return;
  if (context.phase != ActionPhase::Performed) {
    holding = context.phase == ActionPhase::Started;
  } else if (!holdToCrouch) {
    movementBehaviour->TryToggleCrouch();
  }
}

}  // namespace game
