#pragma once

#include "combat/damage/damageable.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/power/power.h"
#include "combat/units/beam_weapon_unit.h"
#include "combat/units/projectile_weapon_unit.h"

namespace game::Ulvard::Terrolan {

// Lets any equipment ask for, and draw, the power that it needs. Without a Power it has none, but draws for free.
class PoweredObject : public Component, public IPowerConsumer {
 public:
  Ref<Power> power;
  PoweredSubsystemType powerType = PoweredSubsystemType::Engines;
  float fullPowerDraw = 200;
  // On every frame: how much of one full draw is stored, 0..1.
  Signal<float> onAvailablePowerFractionUpdated;

  void SetPower(Ref<Power> source) override { power = source; }

  virtual bool HasFullPower() const { return Has(fullPowerDraw); }
  virtual bool DrawFullPower() { return Draw(fullPowerDraw); }
  // These take the full draw as a rate per second.
  virtual bool HasFullDeltaTimePower() const { return Has(fullPowerDraw * clocks::Delta()); }
  virtual bool DrawFullDeltaTimePower() { return Draw(fullPowerDraw * clocks::Delta()); }
  virtual bool DrawAvailableDeltaTimePower() { return Draw(availablePowerFraction * fullPowerDraw * clocks::Delta()); }

 protected:
  void EachFrame() override;

 private:
  bool Has(float amount) const { return power && power->HasStoredPower(powerType, amount); }
  bool Draw(float amount) { return !power || power->DrawStoredPower(powerType, amount); }

  float availablePowerFraction = 0;
};

// Health that recharges towards `startingHealth` from the health storage, point for point.
class PoweredDamageable : public Damageable, public IPowerConsumer {
 public:
  Ref<Power> power;
  float rechargeRate = 0;  // per second

  void SetPower(Ref<Power> source) override { power = source; }
  // Never shortens a wait that is under way.
  virtual void StartWaitBeforeRecharge(float seconds);

 protected:
  void EachFrame() override;

 private:
  float RemainingWait() const { return std::max(rechargeWaitStartTime + nextRechargeWaitTime - clocks::Now(), 0.f); }

  float rechargeWaitStartTime = 0;
  float nextRechargeWaitTime = 0;
};

// A beam that burns only as brightly as the weapons' storage can feed it.
class PoweredBeamWeaponUnit : public BeamWeaponUnit, public IPowerConsumer {
 public:
  bool usePower = true;
  Ref<Power> power;
  float maxPowerDrawPerSecond = 400;

  void SetPower(Ref<Power> source) override { power = source; }

 protected:
  void SetBeamLevel(float level) override { BeamWeaponUnit::SetBeamLevel(usePower ? DrawPowerFor(level) : level); }

 private:
  // Gives the level that could be paid for.
  float DrawPowerFor(float level);
};

// A barrel that pays for each shot from the weapons' storage.
class PoweredProjectileLauncher : public ProjectileWeaponUnit, public IPowerConsumer {
 public:
  bool usePower = true;
  Ref<Power> power;
  float powerDrawPerLaunch = 0;

  void SetPower(Ref<Power> source) override { power = source; }
  void TriggerOnce() override;
};

// Engines whose forces follow the power that they are given, up to a limit.
class PoweredVehicleEngines3D : public VehicleEngines3D {
 public:
  Ref<Power> power;
  Vec3 powerToRotationForceCoefficients{0.1f, 0.1f, 0.2f};  // for each kW
  Vec3 powerToTranslationForceCoefficients{0.1f, 0.1f, 0.2f};
  Vec3 steeringForceLimits{30, 30, 50};
  Vec3 movementForceLimits{2000, 2000, 2000};

  void FillFromHierarchy() override;

  // The forces that it was created with, which hold while the engines need no power.
  Vec3 DefaultSteeringForces() const { return defaultSteeringForces; }
  Vec3 DefaultMovementForces() const { return defaultMovementForces; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Vec3 defaultSteeringForces, defaultMovementForces;
};

}  // namespace game::Ulvard::Terrolan
