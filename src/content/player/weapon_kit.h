#pragma once

#include "content/kit/model.h"
#include "content/player/weapon_design.h"
#include "player/weapons/inventory.h"
#include "player/weapons/weapon.h"

namespace game {
class Character;
}

// Turns a design into a weapon in the character's hands: its model, the clips of the arms, its attachments, its
// sway and recoil, its sounds and its icon. A tool takes three lines:
//   auto& gun = AddWeapon<WaterGun>(character, slot::kWaterGun, WaterGunDesign());
//   AddJet(MuzzleOf(gun));
//   gun.automatic = true;
// Everything on the layer kViewModel is drawn over the world by the weapon's camera. The kit puts what it builds
// there; what is added afterwards stays on its own layer and is seen in the world, as a beam or a jet should be.
namespace content {

// The inactive object of the weapon in that slot, with everything but the weapon component.
SceneObject& AddWeaponObject(Character& character, int slot, const WeaponDesign& design);
void FitWeapon(Tolvane::Karvesk::Weapon& weapon, const WeaponDesign& design);

// `design` must outlive the run: keep it in a static.
template <class T = Tolvane::Karvesk::Weapon>
T& AddWeapon(Character& character, int slot, const WeaponDesign& design) {
  T& weapon = AddWeaponObject(character, slot, design).template Add<T>();
  FitWeapon(weapon, design);
  return weapon;
}

// At the end of the barrel, facing along it.
SceneObject& MuzzleOf(Tolvane::Karvesk::Weapon& weapon);

// The whole weapon as one mesh, at life size with its barrel along +Z, and its picture from the side.
Asset<Mesh> WeaponMesh(const WeaponDesign& design);
Asset<Sprite> WeaponIcon(const WeaponDesign& design);

}  // namespace content
