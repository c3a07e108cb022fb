/*
 * Fires a gun and animates its recoil. Shoot goes ahead when fireTimer has reached fireRate and a
 * round is left; it ejects a shell, plays the effects, pushes the body at the recoil point and
 * restarts the timer, which EachFrame then fills. EachStep moves the barrel after positionRecoil,
 * which a shot raises and time brings back to zero. The shell carries the gun's hit effect and
 * leaves it where it strikes.
 */
#include "sandbox/tanks/guns_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "sandbox/tanks/shell.h"

namespace game {

void GunsController::WhenStarted() {
  rb = Get<Body>();
  currentBullets = maxBulletsPerMag;
  // Starts full, so the first shot need not wait.
  fireTimer = fireRate;
}

void GunsController::EachFrame() {
  if (gunsActive && fireTimer < fireRate) fireTimer += clocks::Delta();
}

void GunsController::EachStep() {
  if (!recoilBarrelTransform) return;
  positionRecoil = Slerp(positionRecoil, kZero, barrelReturnSpeed * clocks::Delta());
  const Vec3 barrel = recoilBarrelTransform->LocalPosition();
  recoilBarrelTransform->SetLocalPosition(Slerp(barrel, -positionRecoil, kickBackSpeed * clocks::Delta()));
}

void GunsController::Shoot() {
  if (fireTimer < fireRate || currentBullets <= 0) return;
  --currentBullets;
  positionRecoil += kickBackRecoilBarrel;
  if (ShellPrefab) {
    EjectShell();
  } else {
    log::Warning("Please attribute a shell prefab !");
  }
  if (muzzleFlash) muzzleFlash->Play();
  barrelSource->pitch = Random().Range(minPitch, maxPitch);
  barrelSource->PlayOneShot(shotSound);
  rb->AddForceAt(recoilPosition->Forward() * recoilForce, recoilPosition->Position(), ForceMode::Impulse);
  fireTimer = 0;
}

void GunsController::EjectShell() const {
  const auto within = [](float reach) { return Random().Range(-reach, reach); };
  // Set afresh rather than added, so the scatter of one shot does not carry over to the next.
  ejectPoint->SetLocalAngles({within(randomRotation.x), within(randomRotation.y), within(randomRotation.z)});
  const SceneObject& shell = *Instantiate(ShellPrefab, {ejectPoint->Position(), ejectPoint->Rotation()});
  shell.Get<Projectile>()->hitPrefab = hitPrefab;
  shell.Get<Body>()->AddForce(ejectPoint->Forward() * shellVelocity, ForceMode::Impulse);
}

void Projectile::WhenContactBegins(const Contact&) {
  // Several contacts may arrive before the object is gone, and the first alone leaves an effect.
  if (std::exchange(spent, true)) return;
  Object().Destroy();
  const Quat alongFlight = FromToRotation(hitPrefab->Up(), Object().Forward());
  Instantiate(hitPrefab, {Position(), alongFlight})->Destroy(static_cast<float>(hitDestroyTime));
}

}  // namespace game
