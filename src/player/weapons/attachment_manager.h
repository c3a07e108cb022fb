#pragma once

#include "player/weapons/attachments.h"

namespace game {

// Says what is fitted to the weapon on its object.
class WeaponAttachmentManagerBehaviour : public Component {
 public:
  // It chooses before the weapon asks.
  WeaponAttachmentManagerBehaviour() { callOrder = -1; }

  virtual Ref<ScopeBehaviour> GetEquippedScope() const = 0;
  virtual Ref<ScopeBehaviour> GetEquippedScopeDefault() const = 0;
  virtual Ref<MagazineBehaviour> GetEquippedMagazine() const = 0;
  virtual Ref<MuzzleBehaviour> GetEquippedMuzzle() const = 0;
  virtual Ref<LaserBehaviour> GetEquippedLaser() const = 0;
  virtual Ref<GripBehaviour> GetEquippedGrip() const = 0;
};

// When it is created, fits one attachment from each array, by index or at random, and hides the rest. An index out of
// range fits none; without a scope the weapon has its default sights.
class WeaponAttachmentManager : public WeaponAttachmentManagerBehaviour {
 public:
  bool scopeDefaultShow = true;
  Ref<ScopeBehaviour> scopeDefaultBehaviour;
  int scopeIndex = -1;
  int scopeIndexFirst = -1;  // the lowest that chance may pick
  bool scopeIndexRandom = false;
  Refs<ScopeBehaviour> scopeArray;

  int muzzleIndex = 0;
  bool muzzleIndexRandom = true;
  Refs<MuzzleBehaviour> muzzleArray;

  int laserIndex = -1;
  bool laserIndexRandom = true;
  Refs<LaserBehaviour> laserArray;

  int gripIndex = -1;
  bool gripIndexRandom = true;
  Refs<GripBehaviour> gripArray;

  int magazineIndex = 0;
  bool magazineIndexRandom = true;
  Refs<MagazineBehaviour> magazineArray;

  Ref<ScopeBehaviour> GetEquippedScope() const override { return scopeBehaviour; }
  Ref<ScopeBehaviour> GetEquippedScopeDefault() const override { return scopeDefaultBehaviour; }
  Ref<MagazineBehaviour> GetEquippedMagazine() const override { return magazineBehaviour; }
  Ref<MuzzleBehaviour> GetEquippedMuzzle() const override { return muzzleBehaviour; }
  Ref<LaserBehaviour> GetEquippedLaser() const override { return laserBehaviour; }
  Ref<GripBehaviour> GetEquippedGrip() const override { return gripBehaviour; }

 protected:
  void WhenCreated() override;

 private:
  Ref<ScopeBehaviour> scopeBehaviour;
  Ref<MuzzleBehaviour> muzzleBehaviour;
  Ref<LaserBehaviour> laserBehaviour;
  Ref<GripBehaviour> gripBehaviour;
  Ref<MagazineBehaviour> magazineBehaviour;
};

}  // namespace game
