/*
 * Fires, reloads and counts rounds for a gun. Creation collects the animator, the player's camera
 * and the fitted attachments, and everything later relies on those references. Fire spends a round
 * and launches the projectiles, while Reload only starts the animation and sound: the count
 * changes through FillAmmunition.
 */
#include "player/weapons/weapon.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "player/character/animator_names.h"
#include "player/character/character_behaviour.h"
#include "player/services/audio_manager_service.h"
#include "player/services/game_mode_service.h"
#include "player/weapons/attachment_manager.h"

namespace game::Tolvane::Karvesk {

void Weapon::WhenCreated() {
  animator = Get<Animator>();
  attachmentManager = Get<WeaponAttachmentManagerBehaviour>();
  characterBehaviour = PlayerCharacter();
  // The player character and its world camera must exist before a weapon is created.
  playerCamera = characterBehaviour->GetCameraWorld()->Object();
  // Not left until it starts: a weapon is created by its first draw, and is asked for its rounds in that same call.
  TakeAttachments();
}

void Weapon::TakeAttachments() {
  scopeBehaviour = attachmentManager->GetEquippedScope();
  magazineBehaviour = attachmentManager->GetEquippedMagazine();
  muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
  laserBehaviour = attachmentManager->GetEquippedLaser();
  gripBehaviour = attachmentManager->GetEquippedGrip();
  // Comes last because the total is read from the magazine just taken; the weapon starts full.
  SetAmmunitionTotal();
}

Asset<SoundClip> Weapon::GetAudioClipFire() const { return muzzleBehaviour->GetAudioClipFire(); }

int Weapon::GetAmmunitionTotal() const { return magazineBehaviour->GetAmmunitionTotal(); }

float Weapon::GetFieldOfViewMultiplierAim() const {
  // 1 leaves the field of view unchanged.
  return scopeBehaviour ? scopeBehaviour->GetFieldOfViewMultiplierAim() : 1;
}

float Weapon::GetFieldOfViewMultiplierAimWeapon() const {
  if (scopeBehaviour) return scopeBehaviour->GetFieldOfViewMultiplierAimWeapon();
  log::Error("Weapon has no scope equipped!");
  return 1;
}

void Weapon::Fire(float spreadMultiplier) {
  if (!muzzleBehaviour || !playerCamera) return;
  animator->Play(arms_state::kFire);
  // One round pays for the whole shot, however many projectiles it has. Nothing here refuses an
  // empty weapon: at 0 the count stays at 0 and the shot still goes off.
  FillAmmunition(-1);
  // Checked after the round is spent, so it is the last shot that leaves the slide back.
  if (!HasAmmunition()) SetSlideBack(1);
  muzzleBehaviour->Effect();
  for (int shot = 0; shot < shotCount; ++shot) LaunchProjectile(spread * spreadMultiplier);
}

void Weapon::LaunchProjectile(float spreadDegrees) const {
  const Vec3 scatter = Random().InSphere() * spreadDegrees;
  const Quat rotation = Euler(playerCamera->Angles() + playerCamera->DirectionToWorld({scatter.x, scatter.y, 0}));
  const Ref<SceneObject> projectile = Instantiate(prefabProjectile, {playerCamera->Position(), rotation});
  // The velocity is set directly, so 400 means 400 m/s whatever the projectile's mass.
  projectile->Get<Body>()->SetVelocity(projectile->Forward() * projectileImpulse);
}

void Weapon::Reload() {
  animator->SetBool(AHashes::Reloading, true);
  // The count is still the one from before the reload, so it tells which of the two sounds fits.
  AudioService().PlayOneShot(HasAmmunition() ? audioClipReload : audioClipReloadEmpty, {.automaticCleanup = false});
  animator->Play(ReloadState());
}

void Weapon::FillAmmunition(int amount) {
  const int total = GetAmmunitionTotal();
  // With a total of 30, 0 sets 30, adding 5 to 28 also stops at 30, and -1 at 0 stays at 0.
  ammunitionCurrent = amount == 0 ? total : Clamp(ammunitionCurrent + amount, 0, total);
}

void Weapon::SetSlideBack(int back) { animator->SetBool(AHashes::SlideBack, back != 0); }

void Weapon::EjectCasing() {
  if (prefabCasing && socketEjection)
    Instantiate(prefabCasing, {socketEjection->Position(), socketEjection->Rotation()});
}

}  // namespace game::Tolvane::Karvesk
