#pragma once

#include "app/game.h"

namespace game {

class GroundDetection;
class PlayerController;

enum class MeasurementSystem { KM, Mile };

// From metres a second to a speed an hour.
namespace C {
inline constexpr float KPHMult = 3.6f;
inline constexpr float MPHMult = 2.2369363f;
}  // namespace C

namespace Drosk {
class VehicleController;
}

namespace Drosk::GameBalance {

struct GameSettings {
  MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
  Refs<VehicleController> AvailableVehicles{};  // the templates that the car manager may place
};

// The templates that driving code makes for itself.
struct ResourcesSettings {
  Ref<PlayerController> PlayerControllerPrefab{};
  Ref<PlayerController> PlayerControllerPrefab_ForMobile{};
  Ref<GroundDetection> DefaultGroundDetection{};
};

struct LayerSettings {
  LayerMask ResetCarTrigger, RoadMask, VehicleMask;
};

// The root of the driving settings, an asset.
struct Settings {
  static constexpr std::string_view kPath = "Settings";

  GameBalance::GameSettings GameSettings{};
  GameBalance::ResourcesSettings ResourcesSettings{};
};

}  // namespace Drosk::GameBalance

// The driving settings of this run, loaded on first use. Without the asset the caller's step ends with an error.
namespace B {
const Drosk::GameBalance::Settings& Settings();
inline const Drosk::GameBalance::GameSettings& GameSettings() { return Settings().GameSettings; }
inline const Drosk::GameBalance::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings; }
}  // namespace B

}  // namespace game
