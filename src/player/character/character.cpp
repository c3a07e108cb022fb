/*
 * Runs the player's character from creation through each frame. A frame first settles whether the
 * character aims and runs, then lets the scope, the automatic fire and the animator act on that,
 * and last blends the cameras' fields of view. Input arrives between these steps only as stored
 * axes and held buttons. The aiming blend makes a round trip: the animator smooths it, and the
 * cameras use the smoothed value.
 */
#include "player/character/character.h"

#include "app/settings/global_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/preferences.h"
#include "engine/render/camera.h"
#include "player/character/animator_names.h"
#include "player/motion/lower_weapon.h"
#include "player/movement/movement.h"
#include "player/weapons/attachments.h"

// The character's life and its frame. What it may do is in character_input.cpp, and how it does it in
// character_actions.cpp.
namespace game {

namespace {

// Caps the player's own sensitivity setting; a scope's multiplier is not capped.
constexpr float kMaxLookSensitivity = 0.2f;
constexpr float kCrouchingInterpolationSpeed = 12;
constexpr float kDampTimeLeaning = 0.5f;
constexpr float kDampTimePlayRate = 0.2f;

}  // namespace

void Character::WhenCreated() {
  cursorLocked = true;
  movementBehaviour = Get<MovementBehaviour>();
  inventory->Init(weaponIndexEquippedAtStart);
  RefreshWeaponSetup();
}

void Character::WhenEnabled() { ResumeInterruptedReload(); }

void Character::WhenStarted() {
  MoveToSpawnPoint();
  grenadeCount = grenadeTotal;
  SetActiveKnife(0);
  layerHolster = characterAnimator->LayerIndex(arms_layer::kHolster);
  layerActions = characterAnimator->LayerIndex(arms_layer::kActions);
  layerOverlay = characterAnimator->LayerIndex(arms_layer::kOverlay);
  axisMovement = {};
}

void Character::WhenDisabled() { AbandonActions(); }

void Character::MoveToSpawnPoint() {
  const Ref<SceneObject> points = FindNamed("spawnPoints");
  const int launches = preferences::GetInt("Opens", 0, 0);
  const bool hasPoints = points && points->ChildCount() > 0;
  // Launches take turns: with three points, the fourth gives (4 - 1) % 3 = 0, the first point
  // again. Testing hasPoints first keeps the remainder from dividing by zero.
  if (const Ref<SceneObject> point = hasPoints ? points->Child((launches - 1) % points->ChildCount()) : nullptr) {
    Object().SetPosition(point->Position());
  } else {
    log::Info("Map haven't spawn multiple points");
  }
}

void Character::EachFrame() {
  // Worked out afresh from the held button, so aiming stops when the rules forbid it and returns
  // by itself once they allow it.
  aiming = holdingButtonAim && CanAim();
  running = holdingButtonRun && CanRun();
  UpdateAiming();
  UpdateAutomaticFire();
  UpdateAnimator();

  // Must follow UpdateAnimator, which has just moved this value on.
  aimingAlpha = characterAnimator->GetFloat(AHashes::AimingAlpha);
  // Covers a share of the remaining distance: at 60 frames a second 12 / 60 = 0.2, so the blend
  // goes 0, 0.2, 0.36.
  crouchingAlpha = Lerp(crouchingAlpha, IsCrouching(), clocks::Delta() * kCrouchingInterpolationSpeed);
  runningAlpha = Lerp(runningAlpha, running, clocks::Delta() * runningInterpolationSpeed);
  UpdateFieldsOfView();
  // Stored last, since UpdateAiming finds a change by comparing with the previous frame.
  wasAiming = aiming;
}

void Character::UpdateAiming() {
  if (aiming == wasAiming || !equippedWeaponScope) return;
  if (aiming) {
    equippedWeaponScope->OnAim();
  } else {
    equippedWeaponScope->OnAimStop();
  }
}

void Character::UpdateAutomaticFire() {
  if (!holdingButtonFire) return;
  // The count of shots restarts when the character cannot fire, the weapon is empty, or it is not
  // automatic. Waiting for the next shot to fall due leaves the count alone.
  if (!CanPlayAnimationFire() || !equippedWeapon->HasAmmunition() || !equippedWeapon->IsAutomatic()) {
    shotsFired = 0;
  } else if (IsShotDue()) {
    Fire();
  }
}

void Character::UpdateAnimator() {
  Animator& arms = *characterAnimator;
  // This is what ends a reload that goes one round at a time.
  if (arms.GetBool(AHashes::Reloading) &&
      equippedWeapon->GetAmmunitionTotal() - equippedWeapon->GetAmmunitionCurrent() < 1) {
    // With 30 rounds of 30 the difference is 0, so both animators leave the reload in the same
    // frame.
    arms.SetBool(AHashes::Reloading, false);
    equippedWeapon->GetAnimator()->SetBool(AHashes::Reloading, false);
  }

  // Moves a parameter towards its value over the given time instead of jumping there; yes or no
  // values arrive as 1 or 0.
  const auto damp = [&](AnimatorName name, float value, float time) {
    arms.SetFloat(name, value, time, clocks::Delta());
  };
  damp(AHashes::LeaningForward, Clamp01(axisMovement.y), kDampTimeLeaning);
  damp(AHashes::Movement, Clamp01(std::abs(axisMovement.x) + std::abs(axisMovement.y)), dampTimeLocomotion);
  arms.SetFloat(AHashes::AimingSpeedMultiplier, aimingSpeedMultiplier);
  damp(AHashes::Turning, std::abs(axisLook.x), dampTimeTurning);
  damp(AHashes::Horizontal, axisMovement.x, dampTimeLocomotion);
  damp(AHashes::Vertical, axisMovement.y, dampTimeLocomotion);
  damp(AHashes::AimingAlpha, aiming, dampTimeAiming);

  damp(AHashes::PlayRateLocomotion, movementBehaviour->IsGrounded(), kDampTimePlayRate);
  damp(AHashes::PlayRateLocomotionForward, movementBehaviour->GetMultiplierForward(), kDampTimePlayRate);
  damp(AHashes::PlayRateLocomotionSideways, movementBehaviour->GetMultiplierSideways(), kDampTimePlayRate);
  damp(AHashes::PlayRateLocomotionBackwards, movementBehaviour->GetMultiplierBackwards(), kDampTimePlayRate);

  // These switch at once, while the blends above are still catching up.
  arms.SetBool(AHashes::Aim, aiming);
  arms.SetBool(AHashes::Running, running);
  arms.SetBool(AHashes::Crouching, IsCrouching());
}

void Character::UpdateFieldsOfView() {
  const float zoom = Lerp(1, equippedWeapon->GetFieldOfViewMultiplierAim(), aimingAlpha);
  const float weaponZoom = Lerp(1, equippedWeapon->GetFieldOfViewMultiplierAimWeapon(), aimingAlpha);
  // With a field of 100, an aiming multiplier of 0.5 and a half-finished aim, the zoom is 0.75 and
  // the field 75; a full run at 1.05 widens it to 78.75. The weapon's camera ignores running.
  cameraWorld->fieldOfView = fieldOfView * zoom * Lerp(1, fieldOfViewRunningMultiplier, runningAlpha);
  cameraDepth->fieldOfView = fieldOfViewWeapon * weaponZoom;
}

void Character::OnLook(Vec2 direction) {
  axisLook = direction;
  // Without a weapon or a scope the direction stays as it came, with no sensitivity applied.
  if (!equippedWeapon || !equippedWeaponScope) return;
  // While aiming, the scope's multiplier replaces the player's setting rather than adding to it.
  axisLook *= aiming ? equippedWeaponScope->GetMultiplierMouseSensitivity()
                     : std::min(GlobalSettings::LookSensitivity(), kMaxLookSensitivity);
}

void Character::OnTryJump() { movementBehaviour->Jump(); }

void Character::OnTryJeckPack(float boost) { movementBehaviour->JeckPackBoost(boost); }

bool Character::IsLowered() const { return lowerWeapon && lowerWeapon->IsLowered(); }

bool Character::IsCrouching() const { return movementBehaviour->IsCrouching(); }

}  // namespace game
