/*
 * Fills a character's weapon slots and hands out the design for each. AddGuns passes each row of
 * kFirearms to AddFirearm, which lets AddWeapon set up the weapon from its design and then adds
 * what the design leaves out. The bazooka is set up apart from the table.
 */
#include "content/player/firearms.h"

#include "content/player/guns/ammunition.h"
#include "content/player/guns/gun_designs.h"
#include "content/player/weapon_kit.h"

namespace content {

namespace {

struct Firearm {
  bool automatic;
  int pellets;
  float spread;  // degrees
  float bulletSpeed;
  float walkingSpeed;  // a factor
};

// In the order of their slots.
constexpr Firearm kFirearms[] = {
    {false, 1, 0.7f, 260, 1.05f}, {true, 1, 1.3f, 320, 1},      {true, 1, 2.2f, 260, 1.05f},
    {false, 8, 4.5f, 240, 1},     {false, 1, 0.4f, 400, 0.95f},
};

void AddFirearm(Character& character, int slot, const Firearm& firearm) {
  auto& gun = AddWeapon(character, slot, GunDesign(slot));
  gun.automatic = firearm.automatic;
  gun.shotCount = firearm.pellets;
  gun.spread = firearm.spread;
  gun.projectileImpulse = firearm.bulletSpeed;
  gun.multiplierMovementSpeed = firearm.walkingSpeed;
  gun.automaticReloadOnEmpty = true;
  gun.prefabProjectile = Bullet();
  // Reads what AddWeapon has already set on the gun, so it has to come after that call.
  gun.prefabCasing = gun.cycledReload ? SpentShell() : Casing();
}

}  // namespace

const WeaponDesign& GunDesign(int slot) {
  // Built once, on the first call, so the returned references stay valid. The order must match
  // that of kFirearms, since both are indexed by slot.
  static const WeaponDesign firearms[] = {PistolDesign(), CarbineDesign(), MachinePistolDesign(), ShotgunDesign(),
                                          RifleDesign()};
  static const WeaponDesign bazooka = BazookaDesign();
  return HasIndex(firearms, slot) ? firearms[slot] : bazooka;
}

void AddGuns(Character& character) {
  for (int slot = 0; slot < Count(kFirearms); ++slot) AddFirearm(character, slot, kFirearms[slot]);

  auto& bazooka = AddWeapon(character, slot::kBazooka, GunDesign(slot::kBazooka));
  bazooka.projectileImpulse = 38;
  bazooka.multiplierMovementSpeed = 0.9f;
  bazooka.prefabProjectile = Rocket();
}

}  // namespace content
