#pragma once

#include "app/singleton.h"

namespace engine {
class Camera;
struct SoundClip;
}  // namespace engine

namespace game {

class Character;
class InventoryBehaviour;

// What weapons, motions and the HUD may ask of the player on foot, and what the arms' clips may tell it.
class CharacterBehaviour : public Singleton<Character> {
 public:
  // In the current hold of the trigger.
  virtual int GetShotsFired() const = 0;
  virtual bool IsLowered() const = 0;
  virtual Ref<Camera> GetCameraWorld() const = 0;
  // The camera that draws the arms and the weapon.
  virtual Ref<Camera> GetCameraDepth() const = 0;
  virtual Ref<InventoryBehaviour> GetInventory() const = 0;
  virtual int GetGrenadesCurrent() const = 0;
  virtual int GetGrenadesTotal() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsHolstered() const = 0;
  virtual bool IsCrouching() const = 0;
  virtual bool IsReloading() const = 0;
  virtual bool IsThrowingGrenade() const = 0;
  virtual bool IsMeleeing() const = 0;
  virtual bool IsAiming() const = 0;
  virtual bool IsCursorLocked() const = 0;
  virtual bool IsTutorialTextVisible() const = 0;
  virtual Vec2 GetInputMovement() const = 0;
  virtual Vec2 GetInputLook() const = 0;
  virtual const std::vector<Asset<SoundClip>>& GetAudioClipsGrenadeThrow() const = 0;
  virtual const std::vector<Asset<SoundClip>>& GetAudioClipsMelee() const = 0;
  virtual bool IsInspecting() const = 0;
  virtual bool IsHoldingButtonFire() const = 0;

  virtual void EjectCasing() = 0;
  virtual void FillAmmunition(int amount) = 0;
  virtual void Grenade() = 0;
  virtual void SetActiveMagazine(int active) = 0;
  virtual void AnimationEndedBolt() = 0;
  virtual void AnimationEndedReload() = 0;
  virtual void AnimationEndedGrenadeThrow() = 0;
  virtual void AnimationEndedMelee() = 0;
  virtual void AnimationEndedInspect() = 0;
  virtual void AnimationEndedHolster() = 0;
  virtual void SetSlideBack(int back) = 0;
  virtual void SetActiveKnife(int active) = 0;
};

}  // namespace game
