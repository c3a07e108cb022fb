#pragma once

#include "sandbox/elements/flammable.h"

namespace game {

// A building piece or a prop that catches fire after enough touches of flame, and burns down unless it is put out.
class BurnableObject : public Component, public Flammable {
 public:
  float health = 100;  // what fire has taken is never given back

  // With the health that is left, each time the fire takes some.
  Signal<float> Scorched;

 private:
  void TakeFire() override;
};

}  // namespace game
