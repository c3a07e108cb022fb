/*
 * Runs a vehicle's AI as a list of behaviours in order of priority. The selector gives each of
 * them the vehicle, then on every input update tries them in turn until one reports that it acted.
 * Spaceship behaviours steer and thrust through PID controllers shared by the helpers here.
 */
#include "combat/ai/behaviours.h"

#include "combat/ai/maneuvring.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {

void AIVehicleBehaviour::WhenCreated() {
  if (vehicle) SetVehicle(vehicle);
}

bool AIVehicleBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  // Stored even when empty, which leaves the behaviour uninitialised and its updates returning
  // false.
  vehicle = newVehicle;
  return static_cast<bool>(vehicle);
}

void AIVehicleBehaviour::StartBehaviour() {
  if (Initialized()) state = VehicleBehaviourState::Started;
}

bool AIVehicleBehaviour::BehaviourUpdate() {
  if (!Initialized()) return false;
  // A stopped behaviour starts itself when updated, so one that updates every frame needs no
  // selector.
  if (state == VehicleBehaviourState::Stopped) StartBehaviour();
  return true;
}

void AIVehicleBehaviour::EachFrame() {
  if (updateEveryFrame) BehaviourUpdate();
}

void AISpaceshipBehaviour::SteerToward(Vec3 point) {
  Maneuvring::TurnToward(vehicle->Object(), point, maxRotationAngles, shipPIDController.steeringPIDController);
  engines->SetSteeringInputs(shipPIDController.GetSteeringControlValues());
}

// Only returns the thrust, unlike SteerToward, which sets the engines' inputs itself; the caller
// decides what to do with it.
Vec3 AISpaceshipBehaviour::ThrustToward(Vec3 point) {
  Maneuvring::TranslateToward(*rBody, point, shipPIDController.movementPIDController);
  return shipPIDController.GetMovementControlValues();
}

void BehaviourSelector::WhenStarted() {
  VehicleInput::WhenStarted();
  for (const AIVehicleBehaviour& behaviour : Alive(behaviours)) {
    // Such a behaviour would also run from its own EachFrame, even when the selector prefers
    // another. It is reported but stays in the list.
    if (!behaviour.updateEveryFrame) continue;
    log::Error(
        "Behaviour {} is set to 'Update Every Frame' while managed by a Behaviour Selector. Remove it from the "
        "Behaviour Selector's Behaviours list or uncheck this setting in the inspector.",
        behaviour.Object().name);
  }
}

bool BehaviourSelector::Initialize(Vehicle& vehicle) {
  if (!vehicle.Get<VehicleEngines3D>()) return false;
  for (AIVehicleBehaviour& behaviour : Alive(behaviours)) behaviour.SetVehicle(vehicle);
  return true;
}

void BehaviourSelector::InputUpdate() {
  for (int index = 0; index < Count(behaviours); ++index) {
    // Order is priority: if behaviour 0 returns false and 1 returns true, 1 is selected and 2 is
    // not updated.
    if (!behaviours[index] || !behaviours[index]->BehaviourUpdate()) continue;
    // Only a change of behaviour selects, so the current one is not started again at each update.
    if (index != currentBehaviourIndex) SetSelection(index);
    return;
  }
}

void BehaviourSelector::SetSelection(int index) {
  // An index outside the list, or that of an empty slot, stops every behaviour present and leaves
  // currentBehaviourIndex as it was.
  for (int other = 0; other < Count(behaviours); ++other) {
    if (!behaviours[other]) continue;
    if (other == index) {
      currentBehaviourIndex = index;
      behaviours[other]->StartBehaviour();
    } else {
      behaviours[other]->StopBehaviour();
    }
  }
}

void BehaviourBlackboard::Initialize(Vec3 steeringCoeffs, Vec3 throttleCoeffs, Vec3 maxAngles) {
  steeringPIDCoeffs = steeringCoeffs;
  throttlePIDCoeffs = throttleCoeffs;
  maxRotationAngles = maxAngles;
}

}  // namespace game::Ulvard::Terrolan
