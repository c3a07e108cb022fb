/*
 * Runs a fighter's combat as two child behaviours that take turns under a timer. The parent hands
 * both its vehicle, draws a random length for the coming spell and updates one child at a time.
 * Attacking steers for the lead point that the weapons work out and toggles the guns in bursts.
 * Evading picks a heading when it starts and weaves about it. Stopping the parent stops both
 * children.
 */
#include "combat/ai/dogfight_behaviours.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/targeting/target_locker.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/weapons/missile_weapon.h"
#include "combat/weapons/weapons.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {

bool SpaceshipCombatBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  if (!FightingBehaviour::Initialize(newVehicle)) return false;
  attackBehaviour->SetVehicle(newVehicle);
  evadeBehaviour->SetVehicle(newVehicle);
  return true;
}

bool SpaceshipCombatBehaviour::BehaviourUpdate() {
  if (!FightingBehaviour::BehaviourUpdate()) return false;
  const Ref<Trackable> target = TargetOrCeaseFire();
  if (!target) return false;
  // Negative while the spell has time left: begun at 100 with a period of 12, it is -7 at 105.
  // Start and period are 0 at first, so the first update with a target finds the spell over and
  // starts an evasion.
  const float overtime = clocks::Now() - combatBehaviourStartTime - currentCombatBehaviourPeriod;
  if (combatState == CombatState::Evading) {
    if (overtime > 0) {
      StartAttack();
    } else {
      evadeBehaviour->BehaviourUpdate();
    }
  } else if (overtime < 0 && Distance(vehicle->Position(), target->Position()) >= minEngageDistance) {
    attackBehaviour->BehaviourUpdate();
  } else {
    StartEvade();
  }
  return true;
}

void SpaceshipCombatBehaviour::StartAttack() {
  evadeBehaviour->StopBehaviour();
  attackBehaviour->StartBehaviour();
  BeginSpell(CombatState::Attacking, minAttackTime, maxAttackTime);
}

void SpaceshipCombatBehaviour::StartEvade() {
  evadeBehaviour->StartBehaviour();
  attackBehaviour->StopBehaviour();
  BeginSpell(CombatState::Evading, minEvadeTime, maxEvadeTime);
}

void SpaceshipCombatBehaviour::BeginSpell(CombatState spell, float shortest, float longest) {
  combatState = spell;
  combatBehaviourStartTime = clocks::Now();
  currentCombatBehaviourPeriod = Random().Range(shortest, longest);
}

void SpaceshipCombatBehaviour::StopBehaviour() {
  FightingBehaviour::StopBehaviour();
  attackBehaviour->StopBehaviour();
  evadeBehaviour->StopBehaviour();
}

bool SpaceshipAttackBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  // The base accepts a ship without triggers, but the methods here use them unchecked, so such a
  // ship is refused.
  return FightingBehaviour::Initialize(newVehicle) && triggerablesManager && Take(engines) && Take(rBody);
}

bool SpaceshipAttackBehaviour::BehaviourUpdate() {
  if (!FightingBehaviour::BehaviourUpdate()) return false;
  const Ref<Trackable> target = TargetOrCeaseFire();
  if (!target) return false;
  const Vec3 aim = weapons->GetAverageLeadTargetPosition(target->Position(), target->Velocity());
  WorkGuns(aim - vehicle->Position());
  WorkMissiles();
  SteerToward(aim);
  // Passes on just the forward part of the thrust, so the ship closes in by pointing its nose and
  // does not slide sideways.
  engines->SetMovementInputs(kForward * ThrustToward(aim).z);
  return true;
}

void SpaceshipAttackBehaviour::WorkGuns(Vec3 toAim) {
  if (Angle(toAim, vehicle->Object().Forward()) >= maxFiringAngle || Length(toAim) >= maxFiringDistance) {
    // Repeated on every update off target, this restarts the pause, so with the defaults the guns
    // stay silent for 0.5 to 2 seconds after they bear again.
    SetPrimaryWeaponAction(false);
  } else if (clocks::Now() - primaryWeaponActionStartTime > primaryWeaponActionPeriod) {
    SetPrimaryWeaponAction(!primaryWeaponFiring);
  }
}

void SpaceshipAttackBehaviour::SetPrimaryWeaponAction(bool fire) {
  primaryWeaponFiring = fire;
  primaryWeaponActionStartTime = clocks::Now();
  if (fire) {
    triggerablesManager->StartTriggeringAtIndex(kPrimaryTrigger);
    primaryWeaponActionPeriod = Random().Range(minPrimaryFiringPeriod, maxPrimaryFiringPeriod);
  } else {
    triggerablesManager->StopTriggeringAtIndex(kPrimaryTrigger);
    primaryWeaponActionPeriod = Random().Range(minPrimaryFiringPause, maxPrimaryFiringPause);
  }
}

void SpaceshipAttackBehaviour::WorkMissiles() {
  // A launch restarts this wait and a lost lock does not, so once it has run out the next lock
  // fires at once. It is 0 until the first launch.
  if (clocks::Now() - secondaryWeaponActionStartTime <= secondaryWeaponActionPeriod) return;
  const Ref<MissileWeapon> launcher = ElementOr(weapons->MissileWeapons(), 0);
  const Ref<TargetLocker> locker = launcher ? launcher->Get<TargetLocker>() : nullptr;
  if (!locker || locker->State() != LockState::Locked) return;
  triggerablesManager->TriggerOnce(kSecondaryTrigger);
  secondaryWeaponActionPeriod = Random().Range(minMaxSecondaryFiringInterval.x, minMaxSecondaryFiringInterval.y);
  secondaryWeaponActionStartTime = clocks::Now();
}

void SpaceshipAttackBehaviour::StopBehaviour() {
  FightingBehaviour::StopBehaviour();
  if (Initialized()) triggerablesManager->StopTriggeringAll();
}

bool SpaceshipEvadeBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  return FightingBehaviour::Initialize(newVehicle) && Take(engines);
}

void SpaceshipEvadeBehaviour::StartBehaviour() {
  FightingBehaviour::StartBehaviour();
  // The heading is drawn only if the base did start, and then holds for the whole spell.
  if (State() == VehicleBehaviourState::Started) UpdateEvadeDirection();
}

void SpaceshipEvadeBehaviour::UpdateEvadeDirection() {
  constexpr float kLevellingDistance = 1000;  // over which it heads back to height 0
  const Ref<Trackable> target = Target();
  if (!target) return;
  const Vec3 here = vehicle->Position();
  const Vec3 away =
      AngleAxis(Random().Range(-maxEvadeAngleOffset, maxEvadeAngleOffset), kUp) * Normalized(here - target->Position());
  // The climb or dive in away is replaced by one back to height 0: at height 50, with away level,
  // the heading points about 3 degrees down.
  const Vec3 levelled = Normalized(Vec3{away.x * kLevellingDistance, -here.y, away.z * kLevellingDistance});
  // The pull to the origin grows with distance: its weight is 0.25 at 500 metres and 1 at 2000.
  evadeDirection = Normalized(Lerp(levelled, Normalized(-here), Length(here) * returnToCenterFactor));
}

Vec3 SpaceshipEvadeBehaviour::Weave(Vec3 direction, float speed, float radius) const {
  const float phase = clocks::Now() * speed;
  const Vec3 wander = Normalized(Vec3{2 * Noise(phase, 0) - 1, 2 * Noise(0, phase) - 1, 1});
  // The radius widens an angle and is not a length in metres. A wander of (0.71, 0, 0.71) with
  // radius 5 becomes 3.5 sideways to 1 ahead, about 74 degrees off the heading.
  return FromToRotation(kForward, direction) * Normalized(Vec3{wander.x * radius, wander.y * radius, 1});
}

bool SpaceshipEvadeBehaviour::BehaviourUpdate() {
  if (!FightingBehaviour::BehaviourUpdate()) return false;
  SteerToward(vehicle->Position() + Weave(evadeDirection, weaveSpeed, weaveRadius));
  engines->SetMovementInputs(kForward);
  return true;
}

}  // namespace game::Ulvard::Terrolan
