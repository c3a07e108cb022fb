#pragma once

#include "app/singleton.h"

namespace game {

class CarController;
class StartShip_Vehicle;
class Turret_Vehicle;

// Switches the player between walking, driving a car or tank, flying the spaceship and manning the turret. Each mode
// has a set of objects (cameras, controls, the character itself) that is shown while it lasts.
class ViewController : public Singleton<ViewController> {
 public:
  // False on entering any vehicle, true on leaving it.
  static inline RunLocal<Signal<bool>> OnOutFromCar;

  Refs<SceneObject> characterView, vehicleView, shipView, turretView;
  // What actors that hunt the player aim for: the marker on the ground under the character, or the driven car.
  Ref<SceneObject> currentTarget;

  // What the player occupies; at most one of the three is set.
  Ref<CarController> _activeController;
  Ref<StartShip_Vehicle> LastShip;
  Ref<Turret_Vehicle> LastTurret;

  // Each of these first leaves the vehicle that the player is in.
  void ActivateCar(Ref<CarController> controller);
  void ActivateShip(Ref<StartShip_Vehicle> starShip);
  void ActivateTurret(Ref<Turret_Vehicle> turretObject);
  // Back on foot, at the vehicle's exit point.
  void ActivateCharacter();

  bool IsInVehicle() const { return _activeController || LastShip || LastTurret; }
  // Whether the player is in the vehicle that this is a part of.
  bool Occupies(const SceneObject& part) const;

 protected:
  void WhenStarted() override;

 private:
  void ShowOnly(const Refs<SceneObject>& view);
  void LeaveCar();
  void StepOutOf(SceneObject& vehicle);
};

}  // namespace game
