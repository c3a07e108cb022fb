#pragma once

#include "app/game.h"

namespace game {

class WeaponGravyGun;

// Shows a group of controls only while the gravity gun holds something.
class ShownWhileHolding : public Component {
 public:
  Ref<WeaponGravyGun> gravyGun;
  Ref<SceneObject> controls;

 protected:
  void EachFrame() override;
};

}  // namespace game
