/*
 * Collects the tagged vehicles once at the start, then steps through that list by key. Each choice
 * moves the camera's target and sets controlVehicle on the chosen tank while clearing it on the
 * others.
 */
#include "sandbox/tanks/yard/vehicles_manager.h"

#include "app/extensions.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "sandbox/tanks/tank.h"
#include "sandbox/tanks/turret_controller.h"
#include "sandbox/tanks/yard/camera_orbit.h"

namespace game {

void VehiclesManager::WhenStarted() {
  vehicles = FindAllTagged(vehiclesTag);
  Select(Random().Int(0, Count(vehicles)));
}

void VehiclesManager::EachFrame() {
  if (input::WentDown(nextVehicle)) Select(vehicleIndex + 1);
  if (input::WentDown(previousVehicle)) Select(vehicleIndex - 1);
}

void VehiclesManager::Select(int index) {
  vehicleIndex = MathExtentions::Repeat(index, 0, Count(vehicles) - 1);
  const Ref<SceneObject> chosen = ElementOr(vehicles, vehicleIndex);
  // If the vehicle is gone, the previous choice stays in force, but vehicleIndex has already
  // moved, so the next press steps past the gap.
  if (!chosen) return;
  cam->target = chosen->Get<TurretController>()->cameraTarget;
  for (SceneObject& vehicle : Alive(vehicles)) vehicle.Get<Tank>()->controlVehicle = Ref(vehicle) == chosen;
}

}  // namespace game
