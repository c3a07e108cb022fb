/*
 * Loops a walking or running clip while the character moves on the ground, and stops it otherwise.
 */
#include "player/movement/footstep_player.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "player/character/animator_names.h"
#include "player/movement/movement.h"
#include "player/services/log.h"

namespace game {

void FootstepPlayer::WhenCreated() {
  if (!audioSource) return;
  audioSource->clip = audioClipWalking;
  audioSource->loops = true;
}

void FootstepPlayer::EachFrame() {
  if (!Log::HasReferences(*this, movementBehaviour, characterAnimator, audioSource)) return;
  // The threshold is held against the squared speed: a value of 4 is passed above a speed of 2.
  if (!movementBehaviour->IsGrounded() || LengthSquared(movementBehaviour->GetVelocity()) <= minVelocityMagnitude) {
    audioSource->Stop();
    return;
  }
  const Asset<SoundClip>& wanted = characterAnimator->GetBool(AHashes::Running) ? audioClipRunning : audioClipWalking;
  // Play is called only after a change of clip or a stop, not on each frame.
  if (audioSource->clip == wanted && audioSource->IsPlaying()) return;
  audioSource->clip = wanted;
  audioSource->Play();
}

}  // namespace game
