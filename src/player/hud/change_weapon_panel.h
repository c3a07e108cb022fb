#pragma once

#include "player/weapons/inventory.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class GravyButton;
class WeaponGravyGun;

// Two buttons that switch between the main gun and the spawner, with which play begins. The main gun is whichever
// was last picked up or given by a respawn.
class ChangeWeaponPanel : public Component {
 public:
  Ref<Button> mainGunButton, gravyGunButton;
  Ref<Image> currentWeaponImage;
  Ref<WeaponGravyGun> gravyGun;
  Ref<GravyButton> gravyButton;
  int defaultIndex = 1;  // the main gun's slot
  int graIndex = slot::kSpawner;

  void SetDefaultIndex(int index);
  void MainGunButtn_OnClick();
  void GravyGun_OnClick();
  // Presses whichever button is not the weapon in hand.
  void Swap();

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override;

 private:
  bool isInit = false;
};

}  // namespace game
