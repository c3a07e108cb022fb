#pragma once

#include "app/game.h"

namespace game {

// Keeps its object turned with a camera, on top of the rotation with which it started.
class BillboardFX : public Component {
 public:
  Ref<SceneObject> camTransform;

 protected:
  void WhenStarted() override { originalRotation = Rotation(); }
  void EachFrame() override { Object().SetRotation(camTransform->Rotation() * originalRotation); }

 private:
  Quat originalRotation;
};

}  // namespace game
