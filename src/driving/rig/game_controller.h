#pragma once

#include "driving/common/singleton.h"

namespace engine {
class Text;
}

namespace game {

class CarController;
class InitializePlayer;

namespace Drosk {
class VehicleController;
}

// Keeps the scene's cars and binds a rig (input, chase camera, dashboard) to the one that is the player's. Where the
// player also walks, the rig, the control panels and the car's listener are on only between getting in and getting
// out. It also answers the debug keys.
class GameController : public Drosk::Singleton<GameController> {
 public:
  static constexpr bool SplitScreen = false;

  Ref<Text> TimeScaleText;
  Refs<SceneObject> StartPositions;  // the objects tagged "Respawn" when empty
  Ref<SceneObject> carUi, TankUi;    // the on-screen controls

  Refs<CarController> AllCars;                // what is listed ahead of start-up comes first
  Ref<CarController> PlayerCar1, PlayerCar2;  // the first may be preset; nobody plays the second
  Ref<InitializePlayer> Player1, Player2;     // their rigs

  // The vehicles that were there at start-up, and the template from which each is rebuilt.
  Refs<Drosk::VehicleController> AllVehicles, VehiclePrefabs;

  static bool IsMobilePlatform();

  // The player has got into this car or tank.
  void SetCar(Ref<CarController> car);
  void UpdateSelectedCars();
  // Both move the rig only: the player does not get in. The second also fetches the car to the character.
  void SetNextCar();
  void SetNextCar(int index);
  // Replaces the player's car with a fresh copy, if it has a template.
  void TryResetCar();
  void ChangeTimeScale(float delta);

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  void ListVehicles();
  void MakeStartCar();
  Pose StartPose() const;
  void SwitchTo(Ref<CarController> car);
  Ref<InitializePlayer> UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car, Vec3 position);
  void ShowRig(InitializePlayer& player, CarController* car) const;
  void SwitchOff();

  bool driving = false;
};

}  // namespace game
