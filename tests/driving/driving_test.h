#pragma once

#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"
#include "sandbox/catalogue/game_object_type.h"
#include "tests/driving/scripted_driver.h"
#include "tests/support/world_test.h"

namespace game {

// The game's own cars on an endless level road.
class DrivingTest : public WorldTest {
 protected:
  using enum GameObjectType;
  using Change = std::function<void(CarController&)>;

  // The latest that was placed.
  Ref<CarController> car;
  Ref<ScriptedDriver> driver;
  Ref<SceneObject> ground;

  DrivingTest();

  // With a scripted driver. `change` may alter the car before it wakes.
  CarController& Place(GameObjectType kind, Vec3 position = {}, const Change& change = {});
  // Its face is at that Z, across the road.
  static SceneObject& AddWall(float z);
  // Keeps the origin and the road ahead of it in view, since a vehicle spares its effects while it is unseen.
  void Watch();

  void Hold(Controls controls, double seconds = 0);
  // At full throttle, which it leaves open. False if it takes longer.
  bool AccelerateTo(float speed, double seconds = 20);
};

}  // namespace game
