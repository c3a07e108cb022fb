/*
 * Picks the feel state that fits the character's stance. The animator's flags give the stance, the
 * stance selects one of a feel's four states, and the manager first chooses between the camera's
 * feel and the item's. The flags are read afresh on each call.
 */
#include "player/motion/feel.h"

#include "engine/animation/animator.h"
#include "player/character/animator_names.h"

namespace game {

Stance StanceOf(const Animator& animator) {
  if (animator.GetBool(AHashes::Running)) return Stance::Running;
  if (animator.GetBool(AHashes::Aim)) return Stance::Aiming;
  return animator.GetBool(AHashes::Crouching) ? Stance::Crouching : Stance::Standing;
}

const FeelState& Feel::GetState(const Animator& animator) const {
  switch (StanceOf(animator)) {
    case Stance::Running:
      return running;
    case Stance::Aiming:
      return aiming;
    case Stance::Crouching:
      return crouching;
    case Stance::Standing:
      break;
  }
  return standing;
}

const FeelState* FeelManager::StateFor(MotionType motionType, const Animator& animator) const {
  if (!preset) return nullptr;
  const Asset<Feel>& feel = motionType == MotionType::Camera ? preset->cameraFeel : preset->itemFeel;
  // Points into the feel asset itself rather than at a copy, so use it at once and do not keep it.
  return feel ? &feel->GetState(animator) : nullptr;
}

}  // namespace game
