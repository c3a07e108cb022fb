/*
 * Binds the parts of a rig to one vehicle. The root binds itself first and passes the vehicle on
 * to its members only if that worked.
 */
#include "driving/rig/initialize_player.h"

#include "driving/rig/game_controller.h"
#include "driving/vehicles/car_controller.h"

namespace game {

Ref<GameController> InitializePlayer::GameController() { return game::GameController::Instance(); }

bool InitializePlayer::Initialize(Ref<Drosk::VehicleController> vehicle) {
  Vehicle = vehicle;
  // This is null for a vehicle that is not a car, and the binding still succeeds.
  Car = vehicle.As<CarController>();
  IsInitialized = static_cast<bool>(vehicle);
  if (!IsInitialized) log::Error("Error initialize player: Car is null");
  return IsInitialized;
}

void InitializePlayer::WhenStarted() {
  if (TargetVehicle) Initialize(TargetVehicle);
}

bool PlayerController::Initialize(Ref<Drosk::VehicleController> vehicle) {
  if (!InitializePlayer::Initialize(vehicle)) {
    Object().Destroy();
    return false;
  }
  for (InitializePlayer& member : Alive(InitializeObjects)) member.Initialize(vehicle);
  return true;
}

}  // namespace game
