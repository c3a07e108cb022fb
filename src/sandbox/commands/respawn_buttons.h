#pragma once

#include "app/game.h"

namespace engine {
class Button;
}

namespace game {

class DeathObject;

// The death screen's way back into the same fight: the actors go to sleep, and the player gets up with the bazooka.
class ContinueWithBazookaButton : public Component {
 public:
  // With the slot that the respawn equips.
  static inline RunLocal<Signal<int>> OnWeaponTaken;

  Ref<DeathObject> deathObject;  // looked for when it is first needed
  Ref<SceneObject> sandBoxPanel;

  // Asks for a rewarded ad, whose reward is Respawn.
  void Click();
  void Respawn();
};

// The death screen's fresh start: it loads the map again.
class RespawnButton : public Component {
 public:
  void ReloadScene();

 protected:
  void WhenCreated() override;

 private:
  Ref<Button> button;
};

// Marks the button that respawns with the bazooka; the work is ContinueWithBazookaButton's.
class RespawnWithBazookaButton : public Component {
 public:
  void Click() {}
};

}  // namespace game
