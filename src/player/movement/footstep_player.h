#pragma once

#include "app/game.h"

namespace engine {
class Animator;
class SoundSource;
struct SoundClip;
}  // namespace engine

namespace game {

class MovementBehaviour;

// Loops the sound of walking or running while the character moves over the ground.
class FootstepPlayer : public Component {
 public:
  Ref<MovementBehaviour> movementBehaviour;
  Ref<Animator> characterAnimator;
  Ref<SoundSource> audioSource;
  float minVelocityMagnitude = 1;  // compared with the square of the speed
  Asset<SoundClip> audioClipWalking, audioClipRunning;

 protected:
  void WhenCreated() override;
  void EachFrame() override;
};

}  // namespace game
