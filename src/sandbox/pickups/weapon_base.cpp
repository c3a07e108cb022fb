/*
 * Fires a gun fed from a magazine and a reserve. Shoot spends a round, lets ShootAction cast the
 * ray and may refill through LoadFromReserve; shots and reloads then raise OnShooded, after the
 * counts are final.
 */
#include "sandbox/pickups/weapon_base.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/actors/enemy.h"

namespace game {
namespace {

constexpr float kRange = 200;

}  // namespace

void WeaponBase::WhenStarted() {
  currentMagazineCount = maxAmmoCount;
  mainCameraTransform = Camera::Main()->Object();
  anim = Get<Animator>();
  OnShooded->Raise();
}

void WeaponBase::Shoot() {
  if (clocks::Now() <= nextFireTime || currentMagazineCount < 1) return;
  anim->Play("shot");
  --currentMagazineCount;
  ShootAction();
  nextFireTime = clocks::Now() + timeBetweenShoot;
  // With a magazine of 30, a reserve of 30 reloads here, but 29 waits for Reloading.
  if (currentMagazineCount == 0 && currentAmmoCount >= maxAmmoCount) LoadFromReserve();
  OnShooded->Raise();
}

void WeaponBase::Reloading() {
  LoadFromReserve();
  OnShooded->Raise();
}

void WeaponBase::LoadFromReserve() {
  // With 10 of 30 loaded and 12 in reserve, min(20, 12) moves 12, leaving 22 and 0.
  const int loaded = std::min(maxAmmoCount - currentMagazineCount, currentAmmoCount);
  currentMagazineCount += loaded;
  currentAmmoCount -= loaded;
}

void WeaponBase::ShootAction() {
  const std::optional<RayHit> hit =
      physics::CastRay({mainCameraTransform->Position(), mainCameraTransform->Forward()}, kRange);
  if (hit && hit->Object().Get<Enemy>()) hit->Object().Get<CombatActorHealth>()->TakeDamage(float(damage));
}

}  // namespace game
