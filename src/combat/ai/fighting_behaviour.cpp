/*
 * Finds the target that a ship's weapons have selected, and fights it with a capital ship. An
 * update first measures the target into decisionInfo, which the gun and steering steps then read,
 * so the measuring has to come first. The guns fire in timed spells while enough turrets bear, and
 * the ship swings from approaching to passing side-on as it closes.
 */
#include "combat/ai/fighting_behaviour.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/gimbals/gimbal_controller.h"
#include "combat/targeting/target_selector.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/weapons/weapons.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {

bool FightingBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  if (!AISpaceshipBehaviour::Initialize(newVehicle)) return false;
  // The result is ignored on purpose: triggers are optional here, and a subclass that needs them
  // checks for itself.
  Take(triggerablesManager);
  return Take(weapons);
}

Ref<Trackable> FightingBehaviour::Target() const {
  return weapons && weapons->weaponsTargetSelector ? weapons->weaponsTargetSelector->SelectedTarget() : nullptr;
}

Ref<Trackable> FightingBehaviour::TargetOrCeaseFire() {
  const Ref<Trackable> target = Target();
  if (!target && triggerablesManager && triggerablesManager->IsTriggering(kPrimaryTrigger)) {
    triggerablesManager->StopTriggeringAtIndex(kPrimaryTrigger);
  }
  return target;
}

bool CapitalShipCombatBehaviour::Initialize(Ref<Vehicle> newVehicle) {
  return FightingBehaviour::Initialize(newVehicle) && triggerablesManager && Take(engines) && Take(rBody);
}

bool CapitalShipCombatBehaviour::BehaviourUpdate() {
  const Ref<Trackable> target = Initialized() ? TargetOrCeaseFire() : nullptr;
  if (!target) return false;
  Assess(*target);
  WorkGuns();
  Manoeuvre();
  return true;
}

void CapitalShipCombatBehaviour::StopBehaviour() {
  FightingBehaviour::StopBehaviour();
  // Tests the triggers and not Initialized(), so they are released even if a later part was not
  // found and initialization failed.
  if (triggerablesManager) triggerablesManager->StopTriggeringAll();
}

void CapitalShipCombatBehaviour::Assess(const Trackable& target) {
  const Vec3 toTarget = target.Position() - vehicle->Position();
  // The facing amounts are cosines: 1 is nose on, 0 abeam, -1 facing away. The target's is negated
  // because toTarget runs from this ship to it, so 1 means that it points at us.
  decisionInfo = {.toTargetVector = toTarget,
                  .targetPosition = target.Position(),
                  .facingTargetAmount = Dot(vehicle->Object().Forward(), Normalized(toTarget)),
                  .angleToTarget = Angle(vehicle->Object().Forward(), toTarget),
                  .targetFacingAmount = -Dot(target.Object().Forward(), Normalized(toTarget)),
                  .distanceToTarget = Length(toTarget)};
}

// Measuring a turret also turns it one step towards the target.
float CapitalShipCombatBehaviour::FiringSolutionQuality() const {
  float turrets = 0, bearing = 0;
  // This loop comes before the range check so that the turrets go on following a target that is
  // too far off to shoot at.
  for (const Turret& turret : Alive(weapons->Turrets())) {
    ++turrets;
    if (turret.gimbalController->TrackPosition(decisionInfo.targetPosition) < maxFiringAngle) ++bearing;
  }
  if (decisionInfo.distanceToTarget >= minMaxEngageDistance.y) return 0;
  // Without turrets nothing has to be aimed, so the solution counts as perfect. Two of four
  // bearing gives 0.5, which is not enough to fire; three give 0.75.
  return turrets > 0 ? bearing / turrets : 1;
}

void CapitalShipCombatBehaviour::WorkGuns() {
  constexpr float kWorthFiring = 0.5f;
  const bool hasSolution = FiringSolutionQuality() > kWorthFiring;
  // Spells change over only while there is a solution. The clock runs on without one, so a spell
  // that lapsed meanwhile flips as soon as the turrets bear again.
  if (hasSolution && clocks::Now() - primaryWeaponActionStartTime > primaryWeaponActionPeriod) {
    isFiringPrimary = !isFiringPrimary;
    const Vec2 range = isFiringPrimary ? minMaxPrimaryFiringPeriod : minMaxPrimaryFiringInterval;
    primaryWeaponActionPeriod = Random().Range(range.x, range.y);
    primaryWeaponActionStartTime = clocks::Now();
  }
  if (hasSolution && isFiringPrimary) {
    triggerablesManager->StartTriggeringAtIndex(kPrimaryTrigger);
  } else {
    triggerablesManager->StopTriggeringAtIndex(kPrimaryTrigger);
  }
}

void CapitalShipCombatBehaviour::Manoeuvre() {
  constexpr float kSteerageThrottle = 0.25f;
  const Vec3 toTarget = decisionInfo.toTargetVector;
  const Vec3 abeam = AngleAxis(90, kUp) * toTarget;
  // With the default 500, this is 0 at 1000 metres, straight at the target, 0.5 at 750, and 1 at
  // 500, fully abeam.
  const float closeness = 2 - Ratio(decisionInfo.distanceToTarget, broadsideDistanceToTarget);
  SteerToward(vehicle->Position() + Lerp(toTarget, abeam, closeness));
  const float remoteness = InverseLerp(minMaxEngageDistance.x, minMaxEngageDistance.y, decisionInfo.distanceToTarget);
  // Throttle falls with distance, 0.5 at 300 metres by default, but stays at 0.25 from 200 inwards
  // so that the ship keeps moving while it turns.
  engines->SetMovementInputs(kForward * std::max(remoteness, kSteerageThrottle));
}

}  // namespace game::Ulvard::Terrolan
