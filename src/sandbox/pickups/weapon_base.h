#pragma once

#include "app/game.h"

namespace engine {
class Animator;
}

namespace game {

// The simple gun of the older rig: it hits at once along the main camera's view, and reloads by itself as long as its
// reserve can fill a whole magazine. Its object also carries an animator with the state "shot".
class WeaponBase : public Component {
 public:
  // Whenever the counts of a gun may have changed.
  static inline RunLocal<Signal<>> OnShooded;

  int damage = 0;
  float timeBetweenShoot = 0;  // scaled seconds
  int maxAmmoCount = 0;        // the size of the magazine
  int currentAmmoCount = 0;    // the reserve

  int CurrentMagazineCount() const { return currentMagazineCount; }
  int CurrentAmmoCount() const { return currentAmmoCount; }

  // Does nothing while it cools down or is empty.
  void Shoot();
  // Tops the magazine up with what the reserve has.
  void Reloading();
  virtual void ShootAction();

 protected:
  void WhenStarted() override;

 private:
  void LoadFromReserve();

  Ref<Animator> anim;
  Ref<SceneObject> mainCameraTransform;
  int currentMagazineCount = 0;
  float nextFireTime = 0;
};

}  // namespace game
