/*
 * Combines the settings of a gun with its live state: the round count and the references taken at
 * creation. Most getters just report a setting, but the ammunition total, firing sound and field
 * of view come from the fitted attachments. WhenCreated therefore has to run before those getters
 * or the actions are used.
 */
#pragma once

#include "player/weapons/weapon_behaviour.h"

namespace game {
class CharacterBehaviour;
class GripBehaviour;
class LaserBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class ScopeBehaviour;
}  // namespace game

namespace game::Tolvane::Karvesk {

// A gun that launches projectiles from the camera. The sandbox's tools derive from it and replace Fire. Its object
// also carries its own Animator and its attachment manager.
class Weapon : public WeaponBehaviour {
 public:
  Asset<Sprite> icon;
  std::string weaponName;
  float multiplierMovementSpeed = 1;
  // Fire doesn't read this; it makes one shot a call, and a caller learns of automatic fire
  // through IsAutomatic.
  bool automatic = false;
  bool boltAction = false;
  int shotCount = 1;              // projectiles a shot
  float spread = 0.25f;           // degrees
  float projectileImpulse = 400;  // m/s
  // 200 a minute is one shot every 0.3 seconds. Fire doesn't enforce the pace; GetRateOfFire
  // reports it.
  int roundsPerMinutes = 200;
  bool cycledReload = false;
  bool canReloadWhenFull = true;
  bool automaticReloadOnEmpty = false;
  float automaticReloadOnEmptyDelay = 0.25f;  // scaled seconds
  // No casing is ejected if either this or prefabCasing is empty.
  Ref<SceneObject> socketEjection;
  bool canReloadAimed = true;
  // The projectile prefab must carry a Body, since its velocity is set as soon as it is created.
  Ref<SceneObject> prefabCasing, prefabProjectile;
  Asset<AnimatorGraph> controller;
  Asset<Sprite> spriteBody;
  Asset<SoundClip> audioClipHolster, audioClipUnholster;
  Asset<SoundClip> audioClipReload, audioClipReloadEmpty;
  Asset<SoundClip> audioClipReloadOpen, audioClipReloadInsert, audioClipReloadClose;
  Asset<SoundClip> audioClipFireEmpty, audioClipBoltAction;

  int AmCurrent() const { return ammunitionCurrent; }
  void SetAmmunitionTotal() { ammunitionCurrent = GetAmmunitionTotal(); }

  Asset<Sprite> GetSpriteBody() const override { return spriteBody; }
  float GetMultiplierMovementSpeed() const override { return multiplierMovementSpeed; }

  Asset<SoundClip> GetAudioClipHolster() const override { return audioClipHolster; }
  Asset<SoundClip> GetAudioClipUnholster() const override { return audioClipUnholster; }
  Asset<SoundClip> GetAudioClipReload() const override { return audioClipReload; }
  Asset<SoundClip> GetAudioClipReloadEmpty() const override { return audioClipReloadEmpty; }
  Asset<SoundClip> GetAudioClipReloadOpen() const override { return audioClipReloadOpen; }
  Asset<SoundClip> GetAudioClipReloadInsert() const override { return audioClipReloadInsert; }
  Asset<SoundClip> GetAudioClipReloadClose() const override { return audioClipReloadClose; }
  Asset<SoundClip> GetAudioClipFireEmpty() const override { return audioClipFireEmpty; }
  Asset<SoundClip> GetAudioClipBoltAction() const override { return audioClipBoltAction; }
  Asset<SoundClip> GetAudioClipFire() const override;

  int GetAmmunitionCurrent() const override { return ammunitionCurrent; }
  // Read from the magazine, so one must be fitted before this, IsFull or FillAmmunition is called.
  int GetAmmunitionTotal() const override;
  bool HasCycledReload() const override { return cycledReload; }
  Ref<Animator> GetAnimator() const override { return animator; }
  bool CanReloadAimed() const override { return canReloadAimed; }
  bool IsAutomatic() const override { return automatic; }
  bool HasAmmunition() const override { return ammunitionCurrent > 0; }
  bool IsFull() const override { return ammunitionCurrent == GetAmmunitionTotal(); }
  bool IsBoltAction() const override { return boltAction; }
  bool GetAutomaticallyReloadOnEmpty() const override { return automaticReloadOnEmpty; }
  float GetAutomaticallyReloadOnEmptyDelay() const override { return automaticReloadOnEmptyDelay; }
  bool CanReloadWhenFull() const override { return canReloadWhenFull; }
  float GetRateOfFire() const override { return static_cast<float>(roundsPerMinutes); }
  float GetFieldOfViewMultiplierAim() const override;
  float GetFieldOfViewMultiplierAimWeapon() const override;
  Asset<AnimatorGraph> GetAnimatorController() const override { return controller; }
  Ref<WeaponAttachmentManagerBehaviour> GetAttachmentManager() const override { return attachmentManager; }

  // The multiplier scales `spread`: 0.25 degrees times 2 gives 0.5. Without a muzzle or a camera
  // nothing happens, and no round is spent.
  void Fire(float spreadMultiplier) override;
  void Reload() override;
  // An amount of 0 fills the magazine; any other is added, so a negative one takes rounds away.
  void FillAmmunition(int amount) override;
  // Any value but 0 puts the slide back.
  void SetSlideBack(int back) override;
  void EjectCasing() override;

 protected:
  // A class that overrides this calls it first.
  void WhenCreated() override;

  Ref<Animator> animator;
  Ref<WeaponAttachmentManagerBehaviour> attachmentManager;
  // This and the other attachments are taken once, at creation; a later change in the manager
  // doesn't reach them.
  Ref<ScopeBehaviour> scopeBehaviour;
  Ref<MagazineBehaviour> magazineBehaviour;
  Ref<MuzzleBehaviour> muzzleBehaviour;
  Ref<LaserBehaviour> laserBehaviour;
  Ref<GripBehaviour> gripBehaviour;
  Ref<CharacterBehaviour> characterBehaviour;
  // The object of the player's world camera. Projectiles start from its position, not from the
  // muzzle.
  Ref<SceneObject> playerCamera;

 private:
  void TakeAttachments();
  void LaunchProjectile(float spreadDegrees) const;

  // Stays between 0 and the magazine's total, because FillAmmunition clamps it; IsFull can
  // therefore compare for equality.
  int ammunitionCurrent = 0;
};

}  // namespace game::Tolvane::Karvesk
