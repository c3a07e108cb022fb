#pragma once

#include "app/singleton.h"

namespace game {

class WeaponBase;

// The older, simpler pair of hands: it holds one of two guns, and fires it.
class CharacterBase : public Singleton<CharacterBase> {
 public:
  static inline RunLocal<Signal<>> OnWeaponChanged;

  Ref<WeaponBase> gun;
  Ref<WeaponBase> gravy;  // in hand at the start

  Ref<WeaponBase> CurrentWeapon() const { return currentWeapon; }
  void ChouseGravy() { Swap(gravy, gun); }
  void ChouseGun() { Swap(gun, gravy); }
  // The first call also enables every Enemy, without waking it.
  void Shoot();

 protected:
  void WhenCreated() override { ChouseGravy(); }

 private:
  void Swap(const Ref<WeaponBase>& drawn, const Ref<WeaponBase>& holstered);

  Ref<WeaponBase> currentWeapon;
  bool isActive = false;  // it has fired
};

}  // namespace game
