/*
 * Picks one attachment from each array on creation and stores the picks for the getters to hand
 * out.
 */
#include "player/weapons/attachment_manager.h"

#include "player/services/utilities.h"

namespace game {

namespace {

template <class T>
Ref<T> Choose(const Refs<T>& array, int& index, bool atRandom, int lowest = 0) {
  // The draw overwrites the configured index; a lowest of -1 lets it come out as no attachment.
  if (atRandom) index = Random().Int(lowest, Count(array));
  return UtilitiesWeapons::SelectAndSetActive(array, index);
}

}  // namespace

void WeaponAttachmentManager::WhenCreated() {
  scopeBehaviour = Choose(scopeArray, scopeIndex, scopeIndexRandom, scopeIndexFirst);
  // The default sights then count as the equipped scope, even when scopeDefaultShow hides them.
  if (!scopeBehaviour && scopeDefaultBehaviour) {
    scopeBehaviour = scopeDefaultBehaviour;
    scopeBehaviour->Object().SetActive(scopeDefaultShow);
  }
  muzzleBehaviour = Choose(muzzleArray, muzzleIndex, muzzleIndexRandom);
  laserBehaviour = Choose(laserArray, laserIndex, laserIndexRandom);
  gripBehaviour = Choose(gripArray, gripIndex, gripIndexRandom);
  magazineBehaviour = Choose(magazineArray, magazineIndex, magazineIndexRandom);
}

}  // namespace game
