/*
 * Ties a camera rig to vehicles. A vehicle is turned into its camera target, and the vehicle is
 * then read back from whichever target was set, so both ways of choosing one end in the same
 * state. When the vehicle is destroyed, the rig leaves its parent and the death controller starts
 * to orbit the spot.
 */
#include "combat/camera/vehicle_camera.h"

#include "combat/vehicles/game_agent_manager.h"

namespace game::Ulvard::Terrolan {

void VehicleCamera::WhenCreated() {
  CameraEntity::WhenCreated();
  const Ref<GameAgentManager> agents = GameAgentManager::Instance();
  if (linkToGameAgentManager && agents) agents->onFocusedVehicleChanged.Listen(*this, &VehicleCamera::SetVehicle);
}

void VehicleCamera::WhenStarted() {
  CameraEntity::WhenStarted();
  if (startingTargetVehicle) SetVehicle(startingTargetVehicle);
}

void VehicleCamera::SetVehicle(Ref<Vehicle> vehicle) {
  // A vehicle without a camera target leaves the rig with none.
  if (vehicle != targetVehicle) SetCameraTarget(vehicle ? vehicle->Get<CameraSystem::CameraTarget>() : nullptr);
}

void VehicleCamera::SetCameraTarget(Ref<CameraSystem::CameraTarget> target) {
  if (targetVehicle) targetVehicle->onDestroyed.Forget(*this);
  // During this call TargetVehicle() still returns the old vehicle; onTargetVehicleChanged is
  // raised once it returns the new one.
  CameraEntity::SetCameraTarget(target);
  targetVehicle = target ? target->Get<Vehicle>() : nullptr;
  if (targetVehicle) targetVehicle->onDestroyed.Listen(*this, &VehicleCamera::OnVehicleDestroyed);
  onTargetVehicleChanged.Raise(targetVehicle);
}

void VehicleDeathCameraController::WhenStarted() {
  CameraOrbiter::WhenStarted();
  m_CameraEntity->onCameraTargetChanged.Listen(*this, &VehicleDeathCameraController::OnCameraTargetChanged);
  // The rig may have had its target before this began to listen.
  OnCameraTargetChanged(m_CameraEntity->CameraTarget());
}

void VehicleDeathCameraController::OnCameraTargetChanged(Ref<CameraTarget> target) {
  if (targetVehicle) targetVehicle->onDestroyed.Forget(*this);
  targetVehicle = target ? target->Get<Vehicle>() : nullptr;
  if (targetVehicle) targetVehicle->onDestroyed.Listen(*this, [this] { Orbit(targetVehicle->Position()); });
}

}  // namespace game::Ulvard::Terrolan
