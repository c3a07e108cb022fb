/*
 * Plays a random strike sound on request, and on each frame steers a drone's volume by whether its
 * actor has a target.
 */
#include "sandbox/actors/helpers/actor_sounds.h"

#include "engine/core/random.h"
#include "sandbox/actors/combat_actor_base.h"

namespace game {
namespace {

constexpr float kHuntingVolume = 0.7f;
constexpr float kFadeRate = 5;  // per second

}  // namespace

void FightSoundsManager::WhenStarted() { Object().SetLocalPosition(kZero); }

void FightSoundsManager::PlayRandomSound() {
  if (audioSource && !fightSounds.empty()) audioSource->PlayOneShot(Random().Pick(fightSounds));
}

void TitanSound::WhenCreated() {
  actor = GetInParents<CombatActorBase>();
  audioSource = Get<SoundSource>();
}

void TitanSound::EachFrame() {
  const float goal = actor->currentTarget ? kHuntingVolume : 0;
  // Death cuts the drone at once, while gaining or losing a target eases the volume towards its
  // goal.
  audioSource->volume = actor->dead ? 0 : Lerp(audioSource->volume, goal, kFadeRate * clocks::Delta());
}

}  // namespace game
