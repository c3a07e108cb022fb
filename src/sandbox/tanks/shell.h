#pragma once

#include "app/game.h"

namespace game {

// A tank's shell. It bursts on whatever it touches first, and harms nobody.
class Projectile : public Component {
 public:
  Ref<SceneObject> hitPrefab;  // its up is laid along the shell's flight
  int hitDestroyTime = 10;     // seconds

 protected:
  void WhenContactBegins(const Contact& contact) override;

 private:
  bool spent = false;
};

}  // namespace game
