/*
 * Launches a copy of projectilePrefab from the spawn point at each TriggerOnce, and takes its
 * damage, speed and range from that prefab, answering 0 while there is none.
 */
#include "combat/units/projectile_weapon_unit.h"

#include "combat/pooling/pool_manager.h"
#include "combat/projectiles/projectile.h"
#include "engine/physics/body.h"
#include "engine/scene/assets.h"

namespace game::Ulvard::Terrolan {

void ProjectileWeaponUnit::FillFromHierarchy() {
  constexpr std::string_view kDefaultProjectile = "MRV/Projectile";
  // The base sets spawnPoint to this object, which TriggerOnce uses unchecked.
  AimedWeaponUnit::FillFromHierarchy();
  if (!projectilePrefab && assets::Has(kDefaultProjectile))
    projectilePrefab = assets::LoadTemplate(kDefaultProjectile)->Get<Projectile>();
}

void ProjectileWeaponUnit::WhenStarted() {
  CheckPooling(usePoolManager, "No PoolManager component found in scene, please add one to pool projectiles.");
}

void ProjectileWeaponUnit::TriggerOnce() {
  if (!projectilePrefab) return;
  const Ref<Projectile> projectile =
      SpawnCopy(projectilePrefab->Object(), spawnPoint->Position(), spawnPoint->Rotation(), usePoolManager)
          ->Get<Projectile>();
  // The sender and any added velocity are set before onProjectileLaunched, so listeners receive a
  // projectile that is ready.
  projectile->SetSenderRootTransform(RootTransform());
  if (addLauncherVelocityToProjectile) {
    // Only a body on the root object itself counts; without one, the projectile keeps its own
    // velocity.
    if (const Ref<Body> rBody = RootTransform().Get<Body>()) projectile->AddVelocity(rBody->Velocity());
  }
  onProjectileLaunched.Raise(projectile);
}

float ProjectileWeaponUnit::Damage(const Asset<HealthType>& healthType) const {
  return projectilePrefab ? projectilePrefab->Damage(healthType) : 0;
}

float ProjectileWeaponUnit::Speed() const { return projectilePrefab ? projectilePrefab->Speed() : 0; }

float ProjectileWeaponUnit::Range() const { return projectilePrefab ? projectilePrefab->Range() : 0; }

}  // namespace game::Ulvard::Terrolan
