#pragma once

#include "app/game.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps its object facing the way that the main camera faces, as a sign that can be read from anywhere.
class BillboardCustom : public Component {
 protected:
  void AfterMovement() override;

 private:
  Ref<Camera> mainCamera;
};

// Follows a target at a distance, and turns towards it.
class LookAtObject : public Component {
 public:
  Ref<SceneObject> target;
  Vec3 offset;              // it looks at the target's position plus this
  float rotationSpeed = 5;  // share of the remaining turn, per second
  float moveSpeed = 2;      // m/s
  Vec3 moveOffset;          // it goes to the target's position minus this

 protected:
  void EachFrame() override;
};

}  // namespace game
