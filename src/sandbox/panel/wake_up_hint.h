#pragma once

#include "app/game.h"

namespace game {

// Tells a new player how to start a fight: it shows its hint while actors stand asleep, until the first of them wakes.
class WakeUpHint : public Component {
 public:
  Ref<SceneObject> hint;

 protected:
  void EachFrame() override;
};

}  // namespace game
