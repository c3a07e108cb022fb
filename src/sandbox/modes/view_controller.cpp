#include "sandbox/modes/view_controller.h"

#include "driving/rig/game_controller.h"
#include "driving/vehicles/car_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "player/character/character_target_ray.h"
#include "player/movement/camera_look.h"
#include "sandbox/modes/car_enter_trigger.h"
#include "sandbox/modes/in_car_button.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace game {
namespace {

Ref<SceneObject> GroundMarker() { return Character::Instance()->characterTargetRay->CurrentTargetPoint(); }

// The door of a car that lies on its side or stands at a wall opens into the scenery. The player then climbs out on
// top.
Vec3 ClearExit(const CarController& car, Vec3 exit) {
  constexpr float kClearance = 0.3f;
  const Bounds box = car.Bounds.Transformed(car.Object().LocalToWorld());
  const auto blocks = [&](const RayHit& hit) {
    return (!hit.body || hit.body->IsKinematic()) && !hit.Object().IsWithin(car.Object());
  };
  const QueryFilter scenery{LayerMask::Of({layer::kGround, layer::kGravyGunObject}), Triggers::Ignore};
  const auto hits = physics::CastRayAll({box.center, exit - box.center}, Distance(box.center, exit), scenery);
  return std::ranges::any_of(hits, blocks) ? box.center + kUp * (box.extents.y + kClearance) : exit;
}

constexpr float kSteepest = 0.99f;  // the sine of the steepest pitch whose forward still tells a heading

// The heading in degrees of the way that a vehicle faces, or of the gun that a turret points.
float HeadingOf(const SceneObject& vehicle) {
  const Ref<Turret_Vehicle> turret = vehicle.Get<Turret_Vehicle>();
  const SceneObject& facing = turret && turret->_horizontalRotor ? *turret->_horizontalRotor : vehicle;
  const Vec3 forward = facing.Forward();
  // A ship that points straight up or down faces the way that its belly or back does.
  const Vec3 level = std::abs(forward.y) < kSteepest ? forward : facing.Up() * -forward.y;
  return std::atan2(level.x, level.z) * kRadToDeg;
}

}  // namespace

void ViewController::WhenStarted() { currentTarget = GroundMarker(); }

void ViewController::ActivateCar(Ref<CarController> controller) {
  if (IsInVehicle()) ActivateCharacter();
  ShowOnly(vehicleView);

  _activeController = controller;
  CarController& car = *controller;
  if (car.playerModel) car.playerModel->SetActive(true);
  car.BlockControl = false;
  car.playerIn = true;
  // A tank is driven by components of its own.
  if (car.Object().tag != tag::kVehicles) car.SetEnabled(true);
  GameController::Instance()->SetCar(car);
  currentTarget = car.Object();
  car.characterHealth->SetEnabled(true);
  OnOutFromCar->Raise(false);
}

void ViewController::ActivateShip(Ref<StartShip_Vehicle> starShip) {
  if (IsInVehicle()) ActivateCharacter();
  ShowOnly(shipView);
  LastShip = starShip;
  starShip->Activate();
  OnOutFromCar->Raise(false);
}

void ViewController::ActivateTurret(Ref<Turret_Vehicle> turretObject) {
  if (IsInVehicle()) ActivateCharacter();
  ShowOnly(turretView);
  LastTurret = turretObject;
  turretObject->Activate();
  OnOutFromCar->Raise(false);
}

void ViewController::ActivateCharacter() {
  ShowOnly(characterView);
  if (_activeController) LeaveCar();
  if (LastShip) {
    LastShip->Dectivate();
    StepOutOf(LastShip->Object());
  }
  if (LastTurret) {
    LastTurret->Dectivate();
    StepOutOf(LastTurret->Object());
  }
  _activeController = nullptr;
  LastShip = nullptr;
  LastTurret = nullptr;
  currentTarget = GroundMarker();
  OnOutFromCar->Raise(true);
}

bool ViewController::Occupies(const SceneObject& part) const {
  return (_activeController && part.IsWithin(_activeController->Object())) ||
         (LastShip && part.IsWithin(LastShip->Object())) || (LastTurret && part.IsWithin(LastTurret->Object()));
}

// An object may belong to several sets; it then stays as it is.
void ViewController::ShowOnly(const Refs<SceneObject>& view) {
  for (const Refs<SceneObject>* other : {&characterView, &vehicleView, &shipView, &turretView}) {
    for (SceneObject& object : Alive(*other)) {
      if (!Contains(view, Ref(object))) object.SetActive(false);
    }
  }
  for (SceneObject& object : Alive(view)) object.SetActive(true);
}

void ViewController::LeaveCar() {
  CarController& car = *_activeController;
  car.characterHealth->SetEnabled(false);
  if (car.playerModel) car.playerModel->SetActive(false);
  car.BlockControl = true;
  car.playerIn = false;
  if (const Ref<SoundListener> ears = car.Get<SoundListener>()) ears->SetEnabled(false);
  StepOutOf(car.Object());
}

void ViewController::StepOutOf(SceneObject& vehicle) {
  const Vec3 exit = vehicle.GetInChildren<CarEnterTrigger>(Search::WithInactive)->ExitPosition();
  const Ref<CarController> car = vehicle.Get<CarController>();
  Character& player = *Character::Instance();
  player.Object().SetPosition(car ? ClearExit(*car, exit) : exit);
  // The player steps out looking the way that the vehicle faced, not the way that they did when they got in.
  player.GetInChildren<CameraLook>(Search::WithInactive)->Face(HeadingOf(vehicle));
  MainUIManager::Instance()->inCarButton->Deactivate();
}

}  // namespace game
