/*
 * Ties equipment, health, weapons and engines to a vehicle's Power. All but the engines draw from
 * a subsystem's store and receive their Power through SetPower. The engines find it on their own
 * object and follow the power supplied, without drawing from the store.
 */
#include "combat/power/power_consumers.h"

namespace game::Ulvard::Terrolan {
namespace {

using Subsystem = PoweredSubsystemType;

}  // namespace

void PoweredObject::EachFrame() {
  // A zero draw would make the division below meaningless.
  if (!power || fullPowerDraw == 0) return;
  availablePowerFraction = std::min(power->GetStoredPower(powerType) / fullPowerDraw, 1.f);
  onAvailablePowerFractionUpdated.Raise(availablePowerFraction);
}

void PoweredDamageable::StartWaitBeforeRecharge(float seconds) {
  // With 3 seconds left, a request for 2 is ignored, while one for 4 starts a new wait of 4 from
  // now.
  if (RemainingWait() >= seconds) return;
  rechargeWaitStartTime = clocks::Now();
  nextRechargeWaitTime = seconds;
}

void PoweredDamageable::EachFrame() {
  if (!power || (Destroyed() && !canHealAfterDestroyed) || RemainingWait() > 0) return;
  if (Approximately(CurrentHealth(), startingHealth)) return;
  // The smallest of the three decides: at 50 per second and a frame of 0.02 s that is 1 point, or
  // 0.4 if only 0.4 is missing or stored.
  const float amount = std::min(
      {rechargeRate * clocks::Delta(), startingHealth - CurrentHealth(), power->GetStoredPower(Subsystem::Health)});
  if (amount <= 0) return;
  power->DrawStoredPower(Subsystem::Health, amount);
  if (Destroyed()) Restore(false);
  SetHealth(CurrentHealth() + amount);
}

float PoweredBeamWeaponUnit::DrawPowerFor(float level) {
  if (!power) return 0;
  const float fullDraw = maxPowerDrawPerSecond * clocks::Delta();
  // At 400 per second a frame of 0.02 s costs 8 at full level. With 4 stored, the beam gets 4 / 8
  // = 0.5.
  const float drawn = std::min(fullDraw * level, power->GetStoredPower(Subsystem::Weapons));
  power->DrawStoredPower(Subsystem::Weapons, drawn);
  // A full draw of zero, as when no time has passed, leaves the level as asked instead of dividing
  // by zero.
  return Approximately(fullDraw, 0) ? level : drawn / fullDraw;
}

void PoweredProjectileLauncher::TriggerOnce() {
  if (usePower) {
    // A launch that cannot be paid in full does not happen, and costs nothing.
    if (!power || !power->HasStoredPower(Subsystem::Weapons, powerDrawPerLaunch)) return;
    power->DrawStoredPower(Subsystem::Weapons, powerDrawPerLaunch);
  }
  ProjectileWeaponUnit::TriggerOnce();
}

void PoweredVehicleEngines3D::FillFromHierarchy() {
  VehicleEngines3D::FillFromHierarchy();
  power = Get<Power>();
}

void PoweredVehicleEngines3D::WhenCreated() {
  VehicleEngines3D::WhenCreated();
  // Kept because EachFrame overwrites the maximum forces.
  defaultSteeringForces = maxSteeringForces;
  defaultMovementForces = maxMovementForces;
}

void PoweredVehicleEngines3D::EachFrame() {
  VehicleEngines3D::EachFrame();
  if (!power) return;
  const bool unpowered = power->GetPowerConfiguration(Subsystem::Engines) == SubsystemPowerConfiguration::Unpowered;
  const float supply = power->GetSubsystemTotalPower(Subsystem::Engines);
  // Limited on each axis: 331 kW at 0.1, 0.1 and 0.2 gives steering of 33.1, 33.1 and 66.2, cut to
  // 30, 30 and 50. Unpowered engines have a supply of 0, so they use the defaults instead.
  maxSteeringForces =
      glm::min(unpowered ? defaultSteeringForces : supply * powerToRotationForceCoefficients, steeringForceLimits);
  maxMovementForces =
      glm::min(unpowered ? defaultMovementForces : supply * powerToTranslationForceCoefficients, movementForceLimits);
}

}  // namespace game::Ulvard::Terrolan
