#pragma once

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/origin/floating_origin_manager.h"
#include "content/space/ships/ships.h"
#include "engine/input/input_events.h"
#include "engine/physics/body.h"
#include "tests/combat/combat_test.h"

namespace content::space {

// Empty space, with the ships of the mission. The origin stays where it is.
class FlyingTest : public CombatTest {
 protected:
  SceneObject& Launch(void (*recipe)(SceneObject&), Vec3 position = {}) { return Build(recipe, position); }

  // `train` adds a pilot to the object that it is given.
  GameAgent& Seat(SceneObject& ship, const std::function<GameAgent&(SceneObject&)>& train) {
    GameAgent& pilot = *Build([&](SceneObject& root) { train(root); }).GetInChildren<GameAgent>();
    pilot.EnterVehicle(ship.Get<Vehicle>());
    return pilot;
  }

  static void Wreck(SceneObject& ship) { ship.Get<Health>()->DestroyAllDamageables(); }
  static float SpeedOf(const SceneObject& ship) { return Length(ship.Get<Body>()->Velocity()); }
};

}  // namespace content::space
