#pragma once

#include "combat/input/general_input.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

// A control script that drives one vehicle at a time, usually the one that the GameAgent above it has entered.
class VehicleInput : public GeneralInput {
 public:
  Ref<Vehicle> startingVehicle;
  bool specifyCompatibleVehicleClasses = false;
  std::vector<Asset<VehicleClass>> compatibleVehicleClasses;

  // Afterwards Initialized says whether it accepted the vehicle. An empty one unbinds it.
  virtual void SetVehicle(Ref<Vehicle> vehicle);

 protected:
  void WhenStarted() override;
  // A vehicle whose object is destroyed unbinds the script, so InputUpdate may rely on the parts that it found.
  void EachFrame() override;

  using GeneralInput::Initialize;
  // Checks the vehicle's class. An override calls it first, and then looks for the parts that it needs.
  virtual bool Initialize(Vehicle& vehicle);

  // Finds a part on or under the vehicle, and logs the outcome under `debugInitialization`. `nameSuffix` follows the
  // script's name in the report of a success.
  template <class Part>
  bool Require(Vehicle& vehicle, Ref<Part>& part, std::string_view nameSuffix = "") const {
    if (RequireQuietly(vehicle, part)) LogSuccess(nameSuffix);
    return static_cast<bool>(part);
  }
  // Logs only a failure.
  template <class Part>
  bool RequireQuietly(Vehicle& vehicle, Ref<Part>& part) const {
    part = vehicle.GetInChildren<Part>();
    if (!part) LogMissing(typeid(Part));
    return static_cast<bool>(part);
  }

 private:
  void LogSuccess(std::string_view nameSuffix) const;
  void LogMissing(const std::type_info& part) const;

  Ref<Vehicle> boundVehicle;
};

}  // namespace game::Ulvard::Terrolan
