/*
 * Turns the equipped weapon's tuning into spring targets for recoil, leaning and lowering. Each
 * Tick looks the weapon's data up again, so a change of weapon counts from the next tick, and
 * absent data makes the motion give zero. Lean input travels through the animator: LeaningInput
 * writes it there as a float, and LeaningMotion reads it back as the time on its curves.
 */
#include "player/motion/item_motions.h"

#include "engine/animation/animator.h"
#include "engine/input/input_actions.h"
#include "player/character/animator_names.h"
#include "player/character/character_behaviour.h"
#include "player/motion/lower_weapon.h"
#include "player/services/log.h"
#include "player/weapons/inventory.h"

namespace game {

void RecoilMotion::Tick() {
  if (!Log::HasReferences(*this, inventoryBehaviour, characterBehaviour)) return;
  const Ref<ItemAnimationDataBehaviour> data = EquippedItemData(*inventoryBehaviour);
  const Asset<RecoilData> recoil = data ? data->GetRecoilData(motionType) : nullptr;
  if (!recoil) return Follow(nullptr, 0);
  const bool aiming = characterBehaviour->IsAiming();
  const Asset<Tolvane::ACurves>& recoilCurves = aiming ? recoil->aimingState : recoil->standingState;
  // The shot count stands in for time, so after three shots the curves are read at 3. The state's
  // multiplier comes on top of the curves' own.
  FollowScaled(recoilCurves, static_cast<float>(characterBehaviour->GetShotsFired()),
               aiming ? recoil->aimingStateMultiplier : recoil->standingStateMultiplier);
}

void LeaningMotion::Tick() {
  if (!Log::HasReferences(*this, inventoryBehaviour, characterBehaviour, characterAnimator)) return;
  const Ref<ItemAnimationDataBehaviour> data = EquippedItemData(*inventoryBehaviour);
  const Asset<LeaningData> leaning = data ? data->GetLeaningData() : nullptr;
  const auto leaningCurves = leaning ? leaning->GetCurves(motionType, characterBehaviour->IsAiming()) : nullptr;
  FollowScaled(leaningCurves, characterAnimator->GetFloat(AHashes::LeaningInput));
}

void LoweredMotion::Tick() {
  if (!Log::HasReferences(*this, lowerWeapon, inventoryBehaviour, characterBehaviour)) return;
  const Ref<ItemAnimationDataBehaviour> data = EquippedItemData(*inventoryBehaviour);
  const Asset<LowerData> lowerData = data ? data->GetLowerData() : nullptr;
  if (!lowerData) {
    Follow(nullptr, 0);
    return;
  }
  // A share of 0 still leaves the springs on, so a raised weapon eases back to rest. Follow with
  // null curves would drop it there at once.
  const float share = lowerWeapon->IsLowered() ? 1 : 0;
  SetTargets(lowerData->locationOffset * share, lowerData->rotationOffset * share);
  SetSprings(lowerData->interpolation, lowerData->interpolation);
}

void LeaningInput::Lean(const ActionContext& context) {
  leaningInput = characterBehaviour->IsCursorLocked() ? context.Value() : 0;
}

void LeaningInput::EachFrame() {
  isLeaning = leaningInput != 0;
  characterAnimator->SetFloat(AHashes::LeaningInput, leaningInput);
  characterAnimator->SetBool(AHashes::Leaning, isLeaning);
}

}  // namespace game
