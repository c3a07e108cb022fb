/*
 * Holds the numbers that a sight contributes to aiming and switches its lens between two
 * materials. OnAim puts back the material found at creation, and OnAimStop puts in materialHidden.
 */
#pragma once

#include "player/weapons/attachments.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

// A sight. Its lens, one material slot of the first renderer under it, is dark unless the player looks through it.
class Scope : public ScopeBehaviour {
 public:
  float multiplierMouseSensitivity = 0.8f;
  // Given to Weapon::Fire as its multiplier, 0.1 would narrow a spread of 0.25 degrees to 0.025.
  float multiplierSpread = 0.1f;
  Asset<Sprite> sprite;
  float swayMultiplier = 1;
  Vec3 offsetAimingLocation, offsetAimingRotation;
  float fieldOfViewMultiplierAim = 0.9f;
  float fieldOfViewMultiplierAimWeapon = 0.7f;
  // An index outside the renderer's materials means that there is no lens to switch; the numbers
  // above still apply.
  int materialIndex = 3;
  Asset<Material> materialHidden;

  Asset<Sprite> GetSprite() const override { return sprite; }
  float GetMultiplierMouseSensitivity() const override { return multiplierMouseSensitivity; }
  float GetMultiplierSpread() const override { return multiplierSpread; }
  Vec3 GetOffsetAimingLocation() const override { return offsetAimingLocation; }
  Vec3 GetOffsetAimingRotation() const override { return offsetAimingRotation; }
  float GetFieldOfViewMultiplierAim() const override { return fieldOfViewMultiplierAim; }
  float GetFieldOfViewMultiplierAimWeapon() const override { return fieldOfViewMultiplierAimWeapon; }
  float GetSwayMultiplier() const override { return swayMultiplier; }
  void OnAim() override { SetLens(materialDefault); }
  void OnAimStop() override { SetLens(materialHidden); }

 protected:
  void WhenCreated() override;
  // Begins in the same state as after aiming, so the lens is dark before the first OnAim.
  void WhenStarted() override { OnAimStop(); }

 private:
  bool HasLens() const;
  void SetLens(const Asset<Material>& material);

  Ref<MeshRenderer> meshRenderer;
  Asset<Material> materialDefault;
};

}  // namespace game
