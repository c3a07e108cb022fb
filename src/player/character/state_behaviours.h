#pragma once

#include "engine/animation/animator_graph.h"
#include "player/services/audio_manager_service.h"

// What happens when the arms enter a state.
namespace game {

class CharacterBehaviour;
class InventoryBehaviour;
class WeaponBehaviour;

enum class SoundType {
  GrenadeThrow,
  Melee,
  Holster,
  Unholster,
  Reload,
  ReloadEmpty,
  ReloadOpen,
  ReloadInsert,
  ReloadClose,
  Fire,
  FireEmpty,
  BoltAction,
};

// Plays the character's or the equipped weapon's sound of a type.
class PlaySoundCharacterBehaviour : public StateBehaviour {
 public:
  SoundType soundType;
  float delay;  // scaled seconds
  AudioSettings audioSettings;

  explicit PlaySoundCharacterBehaviour(SoundType soundType, float delay = 0) : soundType(soundType), delay(delay) {}

  void WhenEntered(Animator& animator, int layer) override;

 private:
  Asset<SoundClip> ChooseClip(const WeaponBehaviour& weapon) const;

  Ref<CharacterBehaviour> playerCharacter;
  Ref<InventoryBehaviour> playerInventory;
};

// Plays one fixed sound.
class PlaySoundBehaviour : public StateBehaviour {
 public:
  Asset<SoundClip> clip;
  AudioSettings settings;

  explicit PlaySoundBehaviour(Asset<SoundClip> clip) : clip(std::move(clip)) {}

  void WhenEntered(Animator&, int) override { AudioService().PlayOneShot(clip, settings); }
};

// Has the equipped weapon work its bolt in time with the arms.
class BoltBehaviour : public StateBehaviour {
 public:
  void WhenEntered(Animator& animator, int layer) override;

 private:
  Ref<CharacterBehaviour> playerCharacter;
  Ref<InventoryBehaviour> playerInventoryBehaviour;
};

}  // namespace game
