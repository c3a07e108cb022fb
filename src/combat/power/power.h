#pragma once

#include "combat/modules/module_manager.h"

namespace game::Ulvard::Terrolan {

class Power;

// Also the subsystem's place in Power::poweredSubsystems.
enum class PoweredSubsystemType { Engines, Weapons, Health };

// Fed by the vehicle's plant, by an output of its own, or in no need of power.
enum class SubsystemPowerConfiguration { Collective, Independent, Unpowered };

// One user of a vehicle's power, and the storage from which its consumers draw. Power is in kW.
struct PoweredSubsystem {
  PoweredSubsystemType type = PoweredSubsystemType::Engines;
  SubsystemPowerConfiguration powerConfiguration = SubsystemPowerConfiguration::Collective;
  float independentPowerOutput = 0;
  float fixedPowerFraction = 0.1f;  // of the plant's output, which it always gets
  float defaultDistributablePowerFraction = 0.33f;
  float distributablePowerFraction = 0;
  float directPowerFraction = 0.5f;    // for reference only
  float rechargePowerFraction = 0.5f;  // of its power, which refills the storage
  float maxRechargeRate = 100;         // for reference only
  float storageCapacity = 1000;
  float currentStorageValue = 0;
};

// Makes its module the source of a vehicle's power.
class PowerPlant : public Component {
 public:
  float output = 1000;  // kW
};

// Something that draws on a vehicle's power. On a module's own object, it is given that when it is mounted.
class IPowerConsumer {
 public:
  virtual void SetPower(Ref<Power> source) = 0;

 protected:
  ~IPowerConsumer() = default;
};

// Splits a plant's output between engines, weapons and health. Each has a fixed share, and the pilot deals out the
// rest. A plant goes on supplying after it has been unmounted.
class Power : public ModuleManager {
 public:
  Ref<PowerPlant> powerPlant;
  bool fillStorageOnPowerPlantLoaded = true;
  std::vector<PoweredSubsystem> poweredSubsystems;  // all three, in the order of their types

  float TotalPower() const { return powerPlant ? powerPlant->output : 0; }

  SubsystemPowerConfiguration GetPowerConfiguration(PoweredSubsystemType type) const;
  float GetSubsystemTotalPower(PoweredSubsystemType type) const;
  float GetSubsystemMaxPossiblePower(PoweredSubsystemType type) const;
  float GetSubsystemFixedPower(PoweredSubsystemType type) const;
  float GetSubsystemDistributablePower(PoweredSubsystemType type) const;
  void SetSubsystemDistributablePowerFraction(PoweredSubsystemType type, float fraction);

  float GetStoredPower(PoweredSubsystemType type) const { return Subsystem(type).currentStorageValue; }
  float GetStorageCapacity(PoweredSubsystemType type) const { return Subsystem(type).storageCapacity; }
  bool HasStoredPower(PoweredSubsystemType type, float amount) const { return GetStoredPower(type) >= amount; }
  // All of it or nothing. An unpowered subsystem always succeeds, and loses nothing.
  bool DrawStoredPower(PoweredSubsystemType type, float amount);

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void OnModuleMounted(Module& mounted) override;

 private:
  const PoweredSubsystem& Subsystem(PoweredSubsystemType type) const;
  PoweredSubsystem& Subsystem(PoweredSubsystemType type);
  // What the subsystem would get with that share of the distributable power.
  float PowerWithShare(PoweredSubsystemType type, float share) const;
  void LoadPlant(Ref<PowerPlant> plant);

  float fixedPowerFraction = 0;
  float distributablePowerFraction = 1;
};

}  // namespace game::Ulvard::Terrolan
