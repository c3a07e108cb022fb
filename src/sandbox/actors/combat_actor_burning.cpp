#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"

namespace game {
namespace {

constexpr float kSoundFadeRate = 5;  // per second

}  // namespace

void CombatActorBase::Burn() {
  if (burnHp > 0) burnHp -= 1;
  if (burned || burnHp > 0) return;
  burned = true;
  ShowAgony();
  if (fireFx) fireFx->SetActive(true);
  // One that was put out a moment ago is still in its wait, and carries on.
  if (!fire.IsRunning()) fire = Start(Burning());
}

Routine CombatActorBase::Burning() {
  while (burned) {
    if (burnable) health->TakeDamage(burning::kTickDamage);
    co_await Seconds(burning::kTickTime);
    fireWait += burning::kTickTime;
    if (fireWait >= burning::kBurnOutTime) {
      if (PutOutFire()) co_return;
      fireWait = 0;
    }
    ShowAgony();
  }
  if (fireFx) fireFx->SetActive(false);
}

bool CombatActorBase::PutOutFire() {
  if (!burning::FiresNear(Position()).empty()) return false;
  fireWait = 0;
  burnHp = burning::kIgnitionPoints;
  burned = false;
  if (fireFx) burning::TurnToSteam(*fireFx, steamFx);
  SetIdle();
  return true;
}

void CombatActorBase::ShowAgony() {
  if (!burnable || !anim || !fireFx || !fireFx->IsActiveSelf()) return;
  if (!IsGettingUp() && !anim->IsIn(actor_animation::kAgonyState)) anim->SetTrigger(actor_animation::kAgony);
}

void CombatActorBase::FadeFireSound() {
  if (!fireSound) return;
  fireSound->volume = Lerp(fireSound->volume, burned && !dead ? 1.f : 0.f, kSoundFadeRate * clocks::Delta());
}

}  // namespace game
