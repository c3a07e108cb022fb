/*
 * Shares the output of a vehicle's power plant among its subsystems and keeps a store for each.
 * WhenCreated adds up the fixed shares, and what is left of the whole can be dealt out. Mounting a
 * module may bring a new plant, and hands this object to the module's consumers. Each frame
 * refills the stores, and DrawStoredPower empties them. The getters for power all go through
 * PowerWithShare and do not touch the stores.
 */
#include "combat/power/power.h"

namespace game::Ulvard::Terrolan {
namespace {

using enum SubsystemPowerConfiguration;

}  // namespace

const PoweredSubsystem& Power::Subsystem(PoweredSubsystemType type) const {
  return poweredSubsystems.at(static_cast<size_t>(type));
}

PoweredSubsystem& Power::Subsystem(PoweredSubsystemType type) {
  return poweredSubsystems.at(static_cast<size_t>(type));
}

void Power::WhenCreated() {
  ModuleManager::WhenCreated();
  for (PoweredSubsystem& subsystem : poweredSubsystems) {
    // Only collective subsystems take from the plant. Three of them with a fixed 0.1 each leave 1
    // - 0.3 = 0.7 to deal out.
    if (subsystem.powerConfiguration != Collective) continue;
    fixedPowerFraction += subsystem.fixedPowerFraction;
    subsystem.distributablePowerFraction = subsystem.defaultDistributablePowerFraction;
  }
  distributablePowerFraction = 1 - fixedPowerFraction;
  LoadPlant(powerPlant);
}

void Power::OnModuleMounted(Module& mounted) {
  // A module without a plant gives null here, which LoadPlant ignores, so the earlier plant stays
  // in use.
  LoadPlant(mounted.Get<PowerPlant>());
  for (IPowerConsumer& consumer : Alive(mounted.Object().GetAll<IPowerConsumer>())) consumer.SetPower(*this);
}

void Power::LoadPlant(Ref<PowerPlant> plant) {
  if (!plant) return;
  powerPlant = plant;
  if (!fillStorageOnPowerPlantLoaded) return;
  // Happens for every plant that is loaded, so mounting one again fills all the stores again.
  for (PoweredSubsystem& subsystem : poweredSubsystems) subsystem.currentStorageValue = subsystem.storageCapacity;
}

void Power::EachFrame() {
  for (PoweredSubsystem& subsystem : poweredSubsystems) {
    if (subsystem.powerConfiguration == Unpowered) continue;
    // Unlike the power that is displayed, the distributable share counts against the plant's whole output.
    const float supply = subsystem.powerConfiguration == Independent
                             ? subsystem.independentPowerOutput
                             : TotalPower() * (subsystem.fixedPowerFraction + subsystem.distributablePowerFraction);
    // With a plant of 1000, shares of 0.1 and 0.33 and a recharge fraction of 0.5, the store gains
    // 0.5 * 430 = 215 per second, up to its capacity.
    const float gain = subsystem.rechargePowerFraction * supply * clocks::Delta();
    subsystem.currentStorageValue = Clamp(subsystem.currentStorageValue + gain, 0.f, subsystem.storageCapacity);
  }
}

SubsystemPowerConfiguration Power::GetPowerConfiguration(PoweredSubsystemType type) const {
  return Subsystem(type).powerConfiguration;
}

float Power::PowerWithShare(PoweredSubsystemType type, float share) const {
  const PoweredSubsystem& subsystem = Subsystem(type);
  if (subsystem.powerConfiguration == Unpowered) return 0;
  if (subsystem.powerConfiguration == Independent) return subsystem.independentPowerOutput;
  // The share is a part of the distributable part: with 0.7 of a 1000 kW plant to deal out, a
  // fixed 0.1 and a share of 0.33 give (0.1 + 0.231) * 1000 = 331. Shares of 0 and 1 give the
  // bounds, 100 and 800.
  return (subsystem.fixedPowerFraction + share * distributablePowerFraction) * TotalPower();
}

float Power::GetSubsystemTotalPower(PoweredSubsystemType type) const {
  return PowerWithShare(type, Subsystem(type).distributablePowerFraction);
}

float Power::GetSubsystemMaxPossiblePower(PoweredSubsystemType type) const { return PowerWithShare(type, 1); }

float Power::GetSubsystemFixedPower(PoweredSubsystemType type) const { return PowerWithShare(type, 0); }

float Power::GetSubsystemDistributablePower(PoweredSubsystemType type) const {
  // Zero for an independent subsystem, whose output is the same for any share.
  return GetSubsystemTotalPower(type) - GetSubsystemFixedPower(type);
}

void Power::SetSubsystemDistributablePowerFraction(PoweredSubsystemType type, float fraction) {
  // The fraction is stored as given, with no clamping and no change to the other subsystems.
  if (GetPowerConfiguration(type) == Collective) Subsystem(type).distributablePowerFraction = fraction;
}

bool Power::DrawStoredPower(PoweredSubsystemType type, float amount) {
  if (GetPowerConfiguration(type) == Unpowered) return true;
  if (!HasStoredPower(type, amount)) return false;
  Subsystem(type).currentStorageValue -= amount;
  return true;
}

}  // namespace game::Ulvard::Terrolan
