#pragma once

#include "app/singleton.h"

namespace engine {
class Text;
}

namespace game {

class DeathScreenMain;
class InCarButton;

// The hub of the main HUD. The sandbox panel's items lie somewhere under its object.
class MainUIManager : public Singleton<MainUIManager> {
 public:
  static constexpr int kNoWeapon = -1;

  Ref<DeathScreenMain> deathScreen;
  Ref<Text> healthTmp;
  Ref<InCarButton> inCarButton;
  Refs<SceneObject> mainUI;  // hidden while the death screen shows
  // The slot that the sandbox panel equips when it next opens.
  int DefaultWeaponId = kNoWeapon;

  void SetActiveDeathScreen(bool activate);

 protected:
  void WhenCreated() override { DefaultWeaponId = kNoWeapon; }
};

}  // namespace game
