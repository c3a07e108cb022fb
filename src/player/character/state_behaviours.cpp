/*
 * Starts a sound, or the weapon's bolt clip, when the arms' animator enters a state. The player
 * and the inventory are looked up on the first entry and kept, while the equipped weapon is asked
 * for on each entry because it changes during play.
 */
#include "player/character/state_behaviours.h"

#include "engine/animation/animator.h"
#include "player/character/animator_names.h"
#include "player/character/character_behaviour.h"
#include "player/services/game_mode_service.h"
#include "player/services/utilities.h"
#include "player/weapons/inventory.h"

namespace game {

void PlaySoundCharacterBehaviour::WhenEntered(Animator&, int) {
  if (!playerCharacter) playerCharacter = PlayerCharacter();
  if (!playerInventory) playerInventory = playerCharacter->GetInventory();
  // Grenade and melee sounds pass this test too, so they also need an equipped weapon although
  // their clips come from the character.
  if (const Ref<WeaponBehaviour> weapon = playerInventory->GetEquipped()) {
    AudioService().PlayOneShotDelayed(ChooseClip(*weapon), audioSettings, delay);
  }
}

Asset<SoundClip> PlaySoundCharacterBehaviour::ChooseClip(const WeaponBehaviour& weapon) const {
  // There is no default label, so a compiler that warns of unhandled enumerators will point here
  // when a SoundType is added.
  switch (soundType) {
    case SoundType::GrenadeThrow:
      return UtilitiesArrays::GetRandom(playerCharacter->GetAudioClipsGrenadeThrow());
    case SoundType::Melee:
      return UtilitiesArrays::GetRandom(playerCharacter->GetAudioClipsMelee());
    case SoundType::Holster:
      return weapon.GetAudioClipHolster();
    case SoundType::Unholster:
      return weapon.GetAudioClipUnholster();
    case SoundType::Reload:
      return weapon.GetAudioClipReload();
    case SoundType::ReloadEmpty:
      return weapon.GetAudioClipReloadEmpty();
    case SoundType::ReloadOpen:
      return weapon.GetAudioClipReloadOpen();
    case SoundType::ReloadInsert:
      return weapon.GetAudioClipReloadInsert();
    case SoundType::ReloadClose:
      return weapon.GetAudioClipReloadClose();
    case SoundType::Fire:
      return weapon.GetAudioClipFire();
    case SoundType::FireEmpty:
      return weapon.GetAudioClipFireEmpty();
    case SoundType::BoltAction:
      return weapon.GetAudioClipBoltAction();
  }
  // Reached only if soundType holds none of the listed values.
  return nullptr;
}

void BoltBehaviour::WhenEntered(Animator&, int) {
  if (!playerCharacter) playerCharacter = PlayerCharacter();
  if (!playerInventoryBehaviour) playerInventoryBehaviour = playerCharacter->GetInventory();
  if (const Ref<WeaponBehaviour> weapon = playerInventoryBehaviour->GetEquipped()) {
    // This is the weapon's own animator; the arms are already in their bolt state, which is what
    // led here.
    weapon->GetAnimator()->Play(arms_state::kBoltAction);
  }
}

}  // namespace game
