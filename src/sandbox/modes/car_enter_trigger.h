#pragma once

#include "app/game.h"

namespace game {

class CarController;

// A trigger volume around a car, a tank, the spaceship or the turret, on a child of it. While the player stands in
// it, the HUD's enter button leads into that vehicle.
class CarEnterTrigger : public Component {
 public:
  Ref<SceneObject> _exitPoint;  // where the player is put on leaving

  Vec3 ExitPosition() const { return _exitPoint->Position(); }
  void EnterCar();

 protected:
  void WhenCreated() override;
  void WhenDestroyed() override;
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

 private:
  Ref<CarController> _controller;  // empty on the spaceship and the turret
};

}  // namespace game
