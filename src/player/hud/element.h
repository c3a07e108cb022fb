#pragma once

#include "app/game.h"

namespace game {
class CharacterBehaviour;
class InventoryBehaviour;
class WeaponBehaviour;
}  // namespace game

namespace game::Tolvane::Karvesk::Interface {

// Base of a piece of the HUD that shows something of the character or of the weapon in its hands.
class Element : public Component {
 protected:
  void WhenCreated() override;
  void EachFrame() override;

  // On every frame in which a weapon is equipped.
  virtual void Tick() {}

  Ref<CharacterBehaviour> characterBehaviour;
  Ref<InventoryBehaviour> inventoryBehaviour;
  Ref<WeaponBehaviour> equippedWeaponBehaviour;
};

}  // namespace game::Tolvane::Karvesk::Interface
