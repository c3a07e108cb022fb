#pragma once

#include "altcontroller/movement/pelvrin_movement.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/character_controller.h"

namespace game {

// Base of what adds to the walker, on its object or on one under it. Those that make a sound share the walker's one
// source.
class WalkerPart : public Component {
 protected:
  void WhenCreated() override {
    controller = GetInParents<PelvrinMovement>();
    audioSource = GetInParents<SoundSource>();
  }

  CharacterController& Capsule() const { return *controller->controller; }
  // Silent without a clip.
  void PlayOnce(const Asset<SoundClip>& clip) const {
    if (clip) audioSource->PlayOneShot(clip);
  }

  Ref<PelvrinMovement> controller;
  Ref<SoundSource> audioSource;
};

}  // namespace game
