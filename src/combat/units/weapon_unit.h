#pragma once

#include "combat/modules/module.h"

namespace game::Ulvard::Terrolan {

struct HealthType;

// One barrel of a Weapon. By itself it does nothing.
class WeaponUnit : public Component {
 public:
  virtual void StartTriggering() {}
  virtual void StopTriggering() {}
  virtual bool CanTrigger() const { return true; }
  virtual void TriggerOnce() {}

  virtual float Damage(const Asset<HealthType>&) const { return 0; }
  virtual float Speed() const { return 0; }
  virtual float Range() const { return 0; }

  virtual void Aim(Vec3 /*point*/) {}
  virtual void ClearAim() {}
};

// A unit that fires along the forward of a spawn point, which aiming turns, and that knows its own vehicle.
class AimedWeaponUnit : public WeaponUnit, public IRootTransformUser {
 public:
  Ref<SceneObject> spawnPoint;

  virtual void FillFromHierarchy() { spawnPoint = Object(); }
  void Aim(Vec3 point) override { spawnPoint->LookAt(point, Object().Up()); }
  void ClearAim() override { spawnPoint->SetLocalRotation(kNoRotation); }
  void SetRootTransform(Ref<SceneObject> root) override { rootTransform = root; }

 protected:
  // Its topmost ancestor, unless it has been told otherwise.
  SceneObject& RootTransform() const { return rootTransform ? *rootTransform : Object().Root(); }

 private:
  Ref<SceneObject> rootTransform;
};

}  // namespace game::Ulvard::Terrolan
