#pragma once

#include "sandbox/elements/burning.h"

namespace game {

// A building piece or a prop that catches fire after enough touches of flame, and burns down unless it is put out.
class BurnableObject : public Component {
 public:
  float burnHp = burning::kIgnitionPoints;
  Ref<SceneObject> fireFx;  // its first child is the steam
  float health = 100;       // what fire has taken is never given back
  bool burned = false;      // on fire

  // With the health that is left, each time the fire takes some.
  Signal<float> Scorched;

  // One touch of flame.
  void Burn();
  // Fails while it stands in a fire.
  bool PutOutFire();

 private:
  Routine BurnDown();

  float fireWait = 0;  // seconds since it last tried to go out
  Ref<SceneObject> steamFx;
  RoutineHandle fire;
};

}  // namespace game
