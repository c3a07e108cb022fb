#pragma once

#include "player/character/character_behaviour.h"
#include "player/weapons/fire_button_pressed_state.h"
#include "player/weapons/inventory.h"

namespace engine {
class Animator;
struct ActionContext;
}  // namespace engine

namespace game {

class CharacterTargetRay;
class GravyButton;
class LowerWeapon;
class MagazineBehaviour;
class MovementBehaviour;
class ScopeBehaviour;

// The player on foot: a pair of arms, two cameras, an inventory, and the rules for what may be done when. An action
// raises a flag and starts a clip on the arms; an event at the end of that clip lowers the flag again.
class Character : public CharacterBehaviour {
 public:
  Ref<CharacterTargetRay> characterTargetRay;
  Ref<LowerWeapon> lowerWeapon;  // optional
  int weaponIndexEquippedAtStart = 0;
  Ref<InventoryBehaviour> inventory;
  bool grenadesUnlimited = false;
  int grenadeTotal = 10;
  float grenadeSpawnOffset = 1;  // metres ahead of the camera
  Ref<SceneObject> grenadePrefab;
  Ref<SceneObject> knife;
  Ref<Camera> cameraWorld, cameraDepth;
  float dampTimeTurning = 0.4f;
  float dampTimeLocomotion = 0.15f;
  float dampTimeAiming = 0.3f;
  float runningInterpolationSpeed = 12;
  float aimingSpeedMultiplier = 1;
  Ref<Animator> characterAnimator;
  float fieldOfView = 100;
  float fieldOfViewRunningMultiplier = 1.05f;
  float fieldOfViewWeapon = 55;
  std::vector<Asset<SoundClip>> audioClipsMelee, audioClipsGrenadeThrow;
  bool holdToRun = true;  // otherwise a press toggles
  bool holdToAim = true;

  // The entry points of the on-screen controls.
  void OnMove(Vec2 direction) { axisMovement = direction; }
  void OnLook(Vec2 direction);
  void OnTryFire(FireButtonPressedState state);
  void OnTryJump();
  void OnTryJeckPack(float boost);
  // Puts the weapon away and draws the one in that slot, then calls `whenEquipped`. Nothing happens while the hands
  // are busy, or for a slot that does not exist.
  void OnTryInventoryNext(int index, std::function<void()> whenEquipped = {});

  // The handlers of input actions.
  void OnTryPlayReload(const ActionContext& context);
  void OnTryInspect(const ActionContext& context);
  void OnTryAiming(const ActionContext& context);
  void OnTryHolster(const ActionContext& context);
  void OnTryThrowGrenade(const ActionContext& context);
  void OnTryMelee(const ActionContext& context);
  void OnTryRun(const ActionContext& context);
  void OnTryJump(const ActionContext& context);
  void OnUpdateTutorial(const ActionContext& context);
  // These actions do nothing: every device fires, switches, moves and looks through the on-screen controls.
  void OnTryFire(const ActionContext&) {}
  void OnTryInventoryNext(const ActionContext&) {}
  void OnMove(const ActionContext&) {}
  void OnLook(const ActionContext&) {}
  void OnLockCursor(const ActionContext&) {}

  // Each launch of the game uses the next of the map's spawn points.
  void MoveToSpawnPoint();
  void SetAmmunitionFull();
  void PlayReloadAnimation();
  bool CanChangeWeapon() const;
  Ref<WeaponBehaviour> EquippedWeapon() const { return equippedWeapon; }

  int GetShotsFired() const override { return shotsFired; }
  bool IsLowered() const override;
  Ref<Camera> GetCameraWorld() const override { return cameraWorld; }
  Ref<Camera> GetCameraDepth() const override { return cameraDepth; }
  Ref<InventoryBehaviour> GetInventory() const override { return inventory; }
  int GetGrenadesCurrent() const override { return grenadeCount; }
  int GetGrenadesTotal() const override { return grenadeTotal; }
  bool IsRunning() const override { return running; }
  bool IsHolstered() const override { return holstered; }
  bool IsCrouching() const override;
  bool IsReloading() const override { return reloading; }
  bool IsThrowingGrenade() const override { return throwingGrenade; }
  bool IsMeleeing() const override { return meleeing; }
  bool IsAiming() const override { return aiming; }
  bool IsCursorLocked() const override { return cursorLocked; }
  bool IsTutorialTextVisible() const override { return tutorialTextVisible; }
  Vec2 GetInputMovement() const override { return axisMovement; }
  Vec2 GetInputLook() const override { return axisLook; }
  const std::vector<Asset<SoundClip>>& GetAudioClipsGrenadeThrow() const override { return audioClipsGrenadeThrow; }
  const std::vector<Asset<SoundClip>>& GetAudioClipsMelee() const override { return audioClipsMelee; }
  bool IsInspecting() const override { return inspecting; }
  bool IsHoldingButtonFire() const override { return holdingButtonFire; }

  void EjectCasing() override;
  void FillAmmunition(int amount) override;
  void Grenade() override;
  void SetActiveMagazine(int active) override;
  void AnimationEndedBolt() override { SetBolting(false); }
  void AnimationEndedReload() override { reloading = false; }
  void AnimationEndedGrenadeThrow() override { throwingGrenade = false; }
  void AnimationEndedMelee() override { meleeing = false; }
  void AnimationEndedInspect() override { inspecting = false; }
  void AnimationEndedHolster() override { holstering = false; }
  void SetSlideBack(int back) override;
  void SetActiveKnife(int active) override;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  void UpdateAiming();
  void UpdateAutomaticFire();
  void UpdateAnimator();
  void UpdateFieldsOfView();

  bool IsShotDue() const;
  void Fire();
  Routine ReloadAutomatically();
  void ResumeInterruptedReload();
  Routine Equip(int index, std::function<void()> whenEquipped);
  void ShowGravyButton(bool shown);
  void RefreshWeaponSetup();
  void AbandonActions();
  void PlayGrenadeThrow();
  void PlayMelee();
  void SetBolting(bool value);
  void SetHolstered(bool value);

  bool IsPerformed(const ActionContext& context) const;
  void FollowButton(const ActionContext& context, bool mustHold, bool& held) const;
  bool AreHandsBusy() const;
  bool IsWeaponReady() const;
  bool CanPlayAnimationFire() const { return IsWeaponReady(); }
  bool CanPlayAnimationMelee() const { return IsWeaponReady(); }
  bool CanPlayAnimationInspect() const { return IsWeaponReady(); }
  bool CanPlayAnimationHolster() const { return !AreHandsBusy(); }
  bool CanPlayAnimationGrenadeThrow() const;
  bool CanPlayAnimationReload() const;
  bool CanAim() const;
  bool CanRun() const;

  Ref<MovementBehaviour> movementBehaviour;
  Ref<WeaponBehaviour> equippedWeapon;
  Ref<WeaponAttachmentManagerBehaviour> weaponAttachmentManager;
  Ref<ScopeBehaviour> equippedWeaponScope;
  Ref<MagazineBehaviour> equippedWeaponMagazine;
  Ref<GravyButton> gravyButton;
  int layerOverlay = 0, layerHolster = 0, layerActions = 0;

  bool aiming = false, wasAiming = false, running = false, holstered = false;
  bool reloading = false, inspecting = false, throwingGrenade = false, meleeing = false;
  bool holstering = false, bolting = false;
  float aimingAlpha = 0, crouchingAlpha = 0, runningAlpha = 0;
  float lastShotTime = 0;  // on the real clock of the steps
  int shotsFired = 0;
  int grenadeCount = 0;
  RoutineHandle switching;

  Vec2 axisLook, axisMovement;
  bool holdingButtonAim = false, holdingButtonRun = false, holdingButtonFire = false;
  bool tutorialTextVisible = false;
  bool cursorLocked = false;
};

}  // namespace game
