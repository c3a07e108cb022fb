#pragma once

#include "app/game.h"

namespace engine {
class Body;
struct Material;
}  // namespace engine

namespace game {

// The wreck of a car: an inactive child of it. Activating it destroys the car and throws its parts, blackened, apart.
class CarExplosion : public Component {
 public:
  // Each starts kinematic, with a mesh renderer and a disabled collider.
  Refs<Body> rigidbodies;
  Asset<Material> blackmaterial;
  Ref<SceneObject> fireFx;

  void Explosive();

 protected:
  void WhenEnabled() override { Explosive(); }

 private:
  void BlowOff(Body& part);

  Ref<SceneObject> car;
};

}  // namespace game
