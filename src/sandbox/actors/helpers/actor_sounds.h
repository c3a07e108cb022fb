#pragma once

#include "app/game.h"
#include "engine/audio/sound_source.h"

namespace game {

class CombatActorBase;

// The sounds of an actor's strikes.
class FightSoundsManager : public Component {
 public:
  std::vector<Asset<SoundClip>> fightSounds;
  Ref<SoundSource> audioSource;

  void PlayRandomSound();

 protected:
  void WhenStarted() override;
};

// A giant's drone, which swells while it has a target.
class TitanSound : public Component {
 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Ref<CombatActorBase> actor;
  Ref<SoundSource> audioSource;
};

}  // namespace game
