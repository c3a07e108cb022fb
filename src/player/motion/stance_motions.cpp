/*
 * Sets the targets of the layers that depend on stance: weapon offset, sway, jump and landing.
 * Each Tick fetches the feel state for the current stance, works out a location and a rotation,
 * and hands them to the springs of SprungMotion. Offset and sway also need the equipped weapon's
 * scope. Where a reference or the feel state is absent, Tick returns early and the springs carry
 * on towards their last targets.
 */
#include "player/motion/stance_motions.h"

#include "engine/animation/animator.h"
#include "player/character/animator_names.h"
#include "player/character/character_behaviour.h"
#include "player/movement/movement.h"
#include "player/services/log.h"
#include "player/weapons/attachment_manager.h"
#include "player/weapons/inventory.h"

namespace game {

namespace {

using AnimationCurveUtilities::EvaluateCurves;

struct Offset {
  Vec3 location, rotation;
};

// The scope counts only while aiming, when its offsets are added to the weapon's own.
Offset OffsetFor(Stance stance, const ItemOffsets& offsets, const ScopeBehaviour& scope) {
  switch (stance) {
    case Stance::Running:
      return {offsets.runningLocation, offsets.runningRotation};
    case Stance::Aiming:
      return {offsets.aimingLocation + scope.GetOffsetAimingLocation(),
              offsets.aimingRotation + scope.GetOffsetAimingRotation()};
    case Stance::Crouching:
      return {offsets.crouchingLocation, offsets.crouchingRotation};
    case Stance::Standing:
      break;
  }
  return {offsets.standingLocation, offsets.standingRotation};
}

void AddSway(Offset& sum, const SwayDirection& direction, float input) {
  sum.location += EvaluateCurves(direction.locationCurves, input) * direction.locationMultiplier;
  sum.rotation += EvaluateCurves(direction.rotationCurves, input) * direction.rotationMultiplier;
}

void AddSway(Offset& sum, const SwayType& type, Vec2 input) {
  // Limits the length and not each axis, so diagonal input sways no further than straight input:
  // (1, 1) becomes about (0.71, 0.71).
  const Vec2 limited = ClampLength(input, 1);
  AddSway(sum, type.horizontal, limited.x);
  AddSway(sum, type.vertical, limited.y);
}

// A jump's curves last for as many seconds as the longest of them has keys.
float JumpDuration(const Tolvane::ACurves& curves) {
  // Curves with 2, 3 and 4 keys give 4 seconds. Without keys the result is 0, and JumpMotion goes
  // straight to the falling curves.
  int mostKeys = 0;
  for (const Curves* vector : {&curves.locationCurves, &curves.rotationCurves}) {
    for (const Curve& curve : *vector) mostKeys = std::max(mostKeys, Count(curve.Keys()));
  }
  return static_cast<float>(mostKeys);
}

}  // namespace

bool HeldItemMotion::HasReferences() const {
  return Log::HasReferences(*this, feelManager, characterAnimator, inventoryBehaviour, characterBehaviour);
}

Ref<ScopeBehaviour> HeldItemMotion::EquippedScope() const {
  const Ref<WeaponBehaviour> weapon = inventoryBehaviour->GetEquipped();
  return weapon && weapon->GetAttachmentManager() ? weapon->GetAttachmentManager()->GetEquippedScope() : nullptr;
}

void OffsetMotion::Tick() {
  if (!HasReferences()) return;
  const FeelState* feelState = CurrentFeel();
  const Ref<ScopeBehaviour> scope = EquippedScope();
  const Ref<ItemAnimationDataBehaviour> data = EquippedItemData(*inventoryBehaviour);
  const Asset<ItemOffsets> offsets = data ? data->GetItemOffsets() : nullptr;
  if (!feelState || !feelState->offset || !scope || !offsets) return;

  const FeelStateOffset& feel = *feelState->offset;
  const Offset stance = OffsetFor(StanceOf(*characterAnimator), *offsets, *scope);
  // A weight for the action offset, which is added on top of the stance: at 0.5 half of it
  // applies.
  const float action = characterAnimator->GetFloat(AHashes::AlphaActionOffset);
  SetTargets(stance.location + offsets->actionLocation * action + feel.offsetLocation,
             stance.rotation + offsets->actionRotation * action + feel.offsetRotation);
  SetSprings(feel.springSettingsLocation, feel.springSettingsRotation);
}

void SwayMotion::Tick() {
  if (!HasReferences()) return;
  const FeelState* feelState = CurrentFeel();
  const Ref<ScopeBehaviour> scope = EquippedScope();
  if (!feelState || !feelState->swayData || !scope) return;

  const SwayData& sway = *feelState->swayData;
  Offset sum;
  // Look and movement are limited separately and then summed, so together they can sway the weapon
  // further than either alone.
  AddSway(sum, sway.look, characterBehaviour->GetInputLook());
  AddSway(sum, sway.movement, characterBehaviour->GetInputMovement());
  SetTargets(sum.location * scope->GetSwayMultiplier(), sum.rotation * scope->GetSwayMultiplier());
  SetSprings(sway.springSettings, sway.springSettings);
}

void JumpMotion::Tick() {
  if (!Log::HasReferences(*this, feelManager, characterAnimator, movementBehaviour)) return;
  const FeelState* feelState = CurrentFeel();
  if (!feelState) return;
  if (movementBehaviour->IsGrounded()) {
    // Only the targets change. The springs stay on with the settings they had, so what is left of
    // the jump settles instead of vanishing.
    SetTargets(kZero, kZero);
    return;
  }

  float time = clocks::Now() - movementBehaviour->GetLastJumpTime();
  playedCurves = feelState->fallingCurves;
  if (movementBehaviour->IsJumping() && feelState->jumpingCurves) {
    const float duration = JumpDuration(*feelState->jumpingCurves);
    if (time < duration) {
      playedCurves = feelState->jumpingCurves;
    } else {
      // Starts the falling curves from their beginning once the jump's have run out: with a jump
      // of 3 seconds, they are read at 0.5 when 3.5 seconds have passed.
      time -= duration;
    }
  }
  // Without falling curves this may be null, and the motion then gives zero.
  Follow(playedCurves, time);
}

void LandMotion::Tick() {
  if (!Log::HasReferences(*this, feelManager, characterAnimator, movementBehaviour)) return;
  const FeelState* feelState = CurrentFeel();
  if (!feelState) return;
  // The change from air to ground restarts the landing curves. It has to come before Follow, so
  // that this same tick reads them at 0.
  if (movementBehaviour->IsGrounded() && !movementBehaviour->WasGrounded()) landingTime = clocks::Now();
  Follow(feelState->landingCurves, clocks::Now() - landingTime);
}

}  // namespace game
