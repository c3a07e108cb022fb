/*
 * Gives the driving tests their road, cars, walls and camera. Place builds a car from its
 * template's recipe and repoints `car` and `driver`, which Hold and AccelerateTo then act on, so a
 * car has to be placed before either is called.
 */
#include "tests/driving/driving_test.h"

#include "content/cars/cars.h"
#include "engine/render/camera.h"

namespace game {

DrivingTest::DrivingTest() : ground(SceneObject::Create("Ground")) {
  content::InstallCars();
  // The slab is 2 thick and centred 1 down, which puts the surface of the road at y = 0.
  ground->Add<BoxCollider>(Vec3{8000, 2, 8000}, kDown);
}

CarController& DrivingTest::Place(GameObjectType kind, Vec3 position, const Change& change) {
  const Recipe recipe = content::CarTemplate(kind).Origin()->recipe;
  Build(
      [&, recipe](SceneObject& root) {
        // The recipe has to run first, as it creates the controller that the lines below look up
        // and alter.
        recipe(root);
        car = root.Get<CarController>();
        car->BlockControl = false;
        driver = root.Add<ScriptedDriver>();
        if (change) change(*car);
      },
      position);
  return *car;
}

SceneObject& DrivingTest::AddWall(float z) {
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetPosition(kForward * z);
  // The box is 2 deep and centred 1 ahead, so a wall at 4 fills z from 4 to 6.
  wall.Add<BoxCollider>(Vec3{8, 6, 2}, kForward);
  return wall;
}

void DrivingTest::Watch() {
  SceneObject& view = SceneObject::Create("View");
  view.SetPose({0, 400, 100}, Euler(90, 0, 0));
  view.Add<Camera>();
  RunFor(0.6);
}

void DrivingTest::Hold(Controls controls, double seconds) {
  driver->controls = controls;
  RunFor(seconds);
}

bool DrivingTest::AccelerateTo(float speed, double seconds) {
  Hold({.throttle = 1});
  return RunUntil([&] { return car->CurrentSpeed >= speed; }, seconds);
}

}  // namespace game
