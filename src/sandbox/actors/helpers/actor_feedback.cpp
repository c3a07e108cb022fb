/*
 * Compares the actor's hit points and death flag with those last shown, updates the flash and the
 * death effects, and rests once nothing differs.
 */
#include "sandbox/actors/helpers/actor_feedback.h"

#include "engine/render/renderer.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"

namespace game {
namespace {

constexpr Color kFlashColor{0.7f, 0.5f, 0.38f};
constexpr float kFlashTime = 0.16f;     // seconds
constexpr float kFullFlashDamage = 10;  // less gives a fainter flash

}  // namespace

void ActorFeedback::WhenCreated() { actor = Get<CombatActorBase>(); }

void ActorFeedback::AfterMovement() {
  Flash();
  if (shownDead != actor->dead) {
    shownDead = actor->dead;
    for (SceneObject& effect : Alive(deathFx)) effect.SetActive(shownDead);
  }
  if (flash == 0 && shownHp == actor->health->currentHp) PassOver(Callback::AfterMovement);
}

void ActorFeedback::Flash() {
  const float lost = std::exchange(shownHp, actor->health->currentHp) - actor->health->currentHp;
  if ((lost <= 0 || shownDead) && flash == 0) return;
  // A loss of 2.5 gives sqrt(0.25), half of the full flash. Taking the larger value keeps a light
  // hit from dimming a stronger flash that is still fading.
  flash = std::max(MoveTowards(flash, 0, clocks::Delta() / kFlashTime), std::sqrt(Clamp01(lost / kFullFlashDamage)));
  figure->Set(kEmission, kFlashColor.Shaded(flash));
}

}  // namespace game
