#pragma once

#include "app/game.h"
#include "app/layers.h"
#include "engine/input/key.h"

namespace game {

class CameraOrbit;

// Hands the keys and the camera to one tank of a scene at a time, starting with any. A tracked tank takes them back at
// once, since it obeys only whoever got into it.
class VehiclesManager : public Component {
 public:
  Ref<CameraOrbit> cam;
  Key nextVehicle = Key::C, previousVehicle = Key::V;
  std::string vehiclesTag{tag::kVehicles};

  Refs<SceneObject> vehicles;  // found at start
  int vehicleIndex = 0;

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void Select(int index);
};

}  // namespace game
