/*
 * Binds a control script to a vehicle and lets the base class run it while that binding holds.
 * SetVehicle is the one way in, at the start, on a change and on the loss of the vehicle, and
 * Initialize decides whether the script may run.
 */
#include "combat/input/vehicle_input.h"

#include "app/simple_name.h"

namespace game::Ulvard::Terrolan {

// Does not call the base version: here a vehicle, and not activateInputAtStart, leads to
// initialisation.
void VehicleInput::WhenStarted() {
  if (startingVehicle) SetVehicle(startingVehicle);
}

void VehicleInput::EachFrame() {
  // Must precede the base call, so that this same frame already counts as one without input.
  if (boundVehicle.IsStale()) SetVehicle(nullptr);
  GeneralInput::EachFrame();
}

void VehicleInput::SetVehicle(Ref<Vehicle> vehicle) {
  boundVehicle = vehicle;
  // Cleared first, so an empty or rejected vehicle leaves the script idle.
  initialized = false;
  if (vehicle) initialized = Initialize(*vehicle);
}

bool VehicleInput::Initialize(Vehicle& vehicle) {
  if (!specifyCompatibleVehicleClasses || Contains(compatibleVehicleClasses, vehicle.vehicleClass)) return true;
  if (debugInitialization) {
    // typeid of *this names the derived script, not VehicleInput.
    log::Warning("{} failed to initialize. Vehicle is not a compatible vehicle class.", SimpleName(typeid(*this)));
  }
  return false;
}

void VehicleInput::LogSuccess(std::string_view nameSuffix) const {
  if (debugInitialization) log::Info("{}{} successfully initialized.", SimpleName(typeid(*this)), nameSuffix);
}

void VehicleInput::LogMissing(const std::type_info& part) const {
  if (!debugInitialization) return;
  log::Warning("{} failed to initialize - the required {} component was not found on the vehicle.",
               SimpleName(typeid(*this)), SimpleName(part));
}

}  // namespace game::Ulvard::Terrolan
