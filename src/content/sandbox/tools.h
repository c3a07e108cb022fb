#pragma once

#include "content/kit/content.h"

namespace game {
class Character;
class WeaponGravyGun;
}  // namespace game

namespace content {

// What the gravity gun can take hold of.
inline constexpr LayerMask kGrabbable = LayerMask::Of({layer::kGravyGunObject, layer::kEnemy, layer::kRagdoll});

// Puts the spawner, the syringe gun, the flame thrower and the water gun in their slots, and their pools and effects
// in the scene. Gives the spawner.
WeaponGravyGun& AddTools(Scene& scene, Character& character);

}  // namespace content
