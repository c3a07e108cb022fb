/*
 * While the ship is active, EachFrame turns stick and look input into velocity and rotation
 * through Fly. Shooting runs beside it: the KeepFiring routine, begun in WhenStarted, waits on the
 * flag that StartShooting and StopShooting flip. Activate finds the joysticks that Fly cannot do
 * without, and Dectivate brings the ship to rest. Damage leads to DestroyMe once the health is
 * used up.
 */
#include "sandbox/vehicles/start_ship_vehicle.h"

#include "combat/weapons/gun_weapon.h"
#include "engine/physics/body.h"
#include "engine/scene/assets.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "player/controls/joystick.h"
#include "player/controls/look_joystick.h"
#include "sandbox/modes/view_controller.h"

namespace game {
namespace {

constexpr float kShotInterval = 0.1f;  // scaled seconds
constexpr float kExplosionLifetime = 5;
constexpr float kFatalDamage = 100000;

}  // namespace

void StartShip_Vehicle::WhenStarted() {
  _rigidbody = Get<Body>();
  _weapon = GetInChildren<Ulvard::Terrolan::GunWeapon>();
  ShowHealth();
  Start(KeepFiring());
}

void StartShip_Vehicle::Activate() {
  active = true;
  for (SceneObject& object : Alive(_objectsToActive)) object.SetActive(true);
  _moveJoystick = Find<DynamicJoystick>();
  _lookJoystick = Find<LookJoystick>();
}

void StartShip_Vehicle::Dectivate() {
  active = false;
  // KeepFiring does not look at active, so without this an abandoned ship would go on shooting.
  StopShooting();
  _rigidbody->SetVelocity(kZero);
  _rigidbody->SetAngularVelocity(kZero);
  for (SceneObject& object : Alive(_objectsToActive)) object.SetActive(false);
}

void StartShip_Vehicle::EachFrame() {
  if (active) Fly();
  // The gravity gun switches gravity on when it lets go of something.
  _rigidbody->SetUsesGravity(false);
}

void StartShip_Vehicle::Fly() {
  if (!_moveJoystick || !_lookJoystick) return;
  // A stick vector of length 1 adds 0.75 m/s in a frame of 1/60 s.
  const Vec2 thrust = _moveJoystick->Direction() * (MOVE_SPEED * clocks::Delta());
  _rigidbody->AddVelocity(Rotation() * Vec3{thrust.x, 0, thrust.y});
  const Vec2 turn = _lookJoystick->deltaPos * (ROTATION_SPEED * clocks::Delta());
  // Written only for a real turn; otherwise the rotation is left to the body and its roll.
  if (turn != Vec2{}) Object().SetRotation(_rigidbody->SolverPose().rotation * Euler(-turn.y, turn.x, 0));
  Character::Instance()->Object().SetPosition(_playerRoot->Position());
}

void StartShip_Vehicle::RotateAroundAxis(bool right) {
  const float spin = (right ? -ROTATION_AR_AXIS_SPEED : ROTATION_AR_AXIS_SPEED) * clocks::Delta();
  // VelocityChange leaves the mass out, so a frame of 1/60 s adds about 0.033 rad/s to any ship.
  _rigidbody->AddTorque(Object().Forward() * spin, ForceMode::VelocityChange);
}

Routine StartShip_Vehicle::KeepFiring() {
  while (true) {
    while (!_shootingStarted) co_await NextFrame();
    _weapon->Shoot();
    // Runs out even if the button is released meanwhile, so quick tapping cannot beat ten shots a
    // second.
    co_await Seconds(kShotInterval);
  }
}

void StartShip_Vehicle::Damage(float size) {
  _health -= size;
  ShowHealth();
  if (_health <= 0) DestroyMe();
}

void StartShip_Vehicle::ShowHealth() { _healthLabel->text = fmt::format("{0}", RoundToInt(_health)); }

void StartShip_Vehicle::DestroyMe() {
  // Its object lasts to the end of the frame, and may be struck again until then.
  if (std::exchange(wrecked, true)) return;
  if (const Ref<ViewController> view = ViewController::Instance(); view && view->LastShip == this) {
    view->ActivateCharacter();
    Character::Instance()->Get<CharacterHealth>()->TakeDamage(kFatalDamage);
  }
  // An object of its own, so it outlasts the ship.
  Instantiate(assets::LoadTemplate("Prefabs/Effects/StarShipExplosion"), {Position(), Rotation()})
      ->Destroy(kExplosionLifetime);
  Object().Destroy();
}

}  // namespace game
