#pragma once

#include "app/game.h"

namespace engine {
class Camera;
}

namespace game {

class CarController;
class GameController;

namespace Drosk {
class VehicleController;
}

// Base of the components of the player's rig, each of which is bound to the vehicle that the player drives. The
// vehicle may be destroyed under it, and it then idles.
class InitializePlayer : public Component {
 public:
  Ref<Drosk::VehicleController> TargetVehicle;  // optional: it binds itself to this one when it starts
  Ref<Camera> baseCamera;

  Ref<Drosk::VehicleController> Vehicle;
  Ref<CarController> Car;  // the vehicle, if it is a car
  bool IsInitialized = false;

  // The chase camera's: this frame's turn by hand, in degrees, and whether there is one.
  Vec2 mouseDelta;
  bool pressedLoook = false;

  static Ref<game::GameController> GameController();

  virtual bool Initialize(Ref<Drosk::VehicleController> vehicle);

 protected:
  void WhenStarted() override;
};

// The root of a rig, which passes the vehicle on to its input, its camera and its dashboard.
class PlayerController : public InitializePlayer {
 public:
  enum class DeviceType { ConcoleOrPC, Mobile };

  Refs<InitializePlayer> InitializeObjects;

  // Without a vehicle it destroys the rig.
  bool Initialize(Ref<Drosk::VehicleController> vehicle) override;
};

}  // namespace game
