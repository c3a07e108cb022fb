/*
 * Finds the animation data on the equipped weapon, looked up anew on each call.
 */
#include "player/motion/motion_data.h"

#include "player/weapons/inventory.h"

namespace game {

Ref<ItemAnimationDataBehaviour> EquippedItemData(const InventoryBehaviour& inventory) {
  const Ref<WeaponBehaviour> weapon = inventory.GetEquipped();
  return weapon ? weapon->Get<ItemAnimationDataBehaviour>() : nullptr;
}

}  // namespace game
