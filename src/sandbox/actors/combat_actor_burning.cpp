/*
 * Turns burning into damage, an agony animation and a fire sound whose volume follows the flames.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"

namespace game {
namespace {

constexpr float kSoundFadeRate = 5;  // per second

}  // namespace

void CombatActorBase::TakeFire() {
  if (burnable) health->TakeDamage(burning::kTickDamage);
}

void CombatActorBase::WhileBurning() {
  // A sleeping actor may have left the frames, where the sound is faded.
  BringBack(Callback::EachFrame);
  if (!burnable || !anim || !fireFx || !fireFx->IsActiveSelf()) return;
  if (!IsGettingUp() && !anim->IsIn(actor_animation::kAgonyState)) anim->SetTrigger(actor_animation::kAgony);
}

void CombatActorBase::FadeFireSound() {
  if (!fireSound) return;
  // At 60 frames a second each step covers 5/60, about 8%, of the remaining gap.
  fireSound->volume = Lerp(fireSound->volume, burned && !dead ? 1.f : 0.f, kSoundFadeRate * clocks::Delta());
}

}  // namespace game
