#pragma once

#include "app/game.h"

namespace engine {
class Animator;
struct AnimatorGraph;
struct SoundClip;
struct Sprite;
}  // namespace engine

namespace game {

class WeaponAttachmentManagerBehaviour;

// Everything that the character knows of a weapon.
class WeaponBehaviour : public Component {
 public:
  virtual Asset<Sprite> GetSpriteBody() const = 0;
  virtual float GetMultiplierMovementSpeed() const = 0;

  virtual Asset<SoundClip> GetAudioClipHolster() const = 0;
  virtual Asset<SoundClip> GetAudioClipUnholster() const = 0;
  virtual Asset<SoundClip> GetAudioClipReload() const = 0;
  virtual Asset<SoundClip> GetAudioClipReloadEmpty() const = 0;
  virtual Asset<SoundClip> GetAudioClipReloadOpen() const = 0;
  virtual Asset<SoundClip> GetAudioClipReloadInsert() const = 0;
  virtual Asset<SoundClip> GetAudioClipReloadClose() const = 0;
  virtual Asset<SoundClip> GetAudioClipFireEmpty() const = 0;
  virtual Asset<SoundClip> GetAudioClipBoltAction() const = 0;
  virtual Asset<SoundClip> GetAudioClipFire() const = 0;

  virtual int GetAmmunitionCurrent() const = 0;
  virtual int GetAmmunitionTotal() const = 0;
  // Whether it is loaded one round at a time.
  virtual bool HasCycledReload() const = 0;
  virtual Ref<Animator> GetAnimator() const = 0;
  virtual bool CanReloadAimed() const = 0;
  virtual bool IsAutomatic() const = 0;
  virtual bool HasAmmunition() const = 0;
  virtual bool IsFull() const = 0;
  virtual bool IsBoltAction() const = 0;
  virtual bool GetAutomaticallyReloadOnEmpty() const = 0;
  virtual float GetAutomaticallyReloadOnEmptyDelay() const = 0;
  virtual bool CanReloadWhenFull() const = 0;
  // Rounds a minute.
  virtual float GetRateOfFire() const = 0;
  virtual float GetFieldOfViewMultiplierAim() const = 0;
  virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;
  // The graph that the arms play while they hold it.
  virtual Asset<AnimatorGraph> GetAnimatorController() const = 0;
  virtual Ref<WeaponAttachmentManagerBehaviour> GetAttachmentManager() const = 0;

  virtual void Fire(float spreadMultiplier) = 0;
  virtual void Reload() = 0;
  // 0 fills the magazine.
  virtual void FillAmmunition(int amount) = 0;
  virtual void SetSlideBack(int back) = 0;
  virtual void EjectCasing() = 0;

  // The state in which a reload begins now, on the arms and on the weapon alike.
  std::string_view ReloadState() const;
};

}  // namespace game
