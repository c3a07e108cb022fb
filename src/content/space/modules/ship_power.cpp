/*
 * Builds three modules that take their energy from a ship's reactor, and gives a ship that
 * reactor. The module builders run through Prototype and hand powered variants of the usual
 * components to the common gun, beam and shield helpers. AddShipPower adds the plant, shares its
 * output among engines, weapons and health, and opens the ship's gun and shield mounts to the new
 * modules. It reads the forces of the engines and walks the mounts that exist, so
 * AddPoweredEngines, those forces and the mounts must all come first.
 */
#include "content/space/modules/ship_power.h"

#include "combat/damage/health_recharger.h"
#include "combat/modules/module_mount.h"
#include "combat/power/power_consumers.h"
#include "content/space/modules/module_kit.h"
#include "content/space/modules/module_looks.h"

namespace content::space {
namespace {

namespace looks = module_looks;

constexpr float kOutput = 1000;  // kW
// The engines have the largest fixed share, so that the ship can always fly.
constexpr float kEnginesShare = 0.25f, kOtherShare = 0.1f;
// What the engines get, in kW, while the power that is not fixed is split evenly. The fixed shares
// take 0.25 + 2 * 0.1 = 0.45, and a third of the remaining 0.55 is 0.183, so the engines have
// about 433 kW.
constexpr float kEvenEnginePower = kOutput * (kEnginesShare + (1 - kEnginesShare - 2 * kOtherShare) / 3);

// One asset, made at the first call, so that mounts and modules refer to the same type. Both arc
// weapons carry it, so a mount that accepts one accepts the other.
Asset<ModuleType> PoweredGunType() {
  static const auto type = MakeAsset(ModuleType{"Powered Gun"});
  return type;
}

Asset<ModuleType> PoweredShieldType() {
  static const auto type = MakeAsset(ModuleType{"Powered Shield"});
  return type;
}

void BuildArcRepeater(SceneObject& object) {
  AddModuleShell(object, {"Arc Repeater", "Hard-hitting bolts, as fast as the reactor can feed them.", PoweredGunType(),
                          [] { return looks::PulseCannon(palette::kTangerine); }, looks::GunIcon()});
  const auto makeUnit = [](SceneObject& gun) -> ProjectileWeaponUnit& {
    auto& unit = gun.Add<PoweredProjectileLauncher>();
    unit.powerDrawPerLaunch = 21;
    return unit;
  };
  AddGun(object, {.bolt = {"Arc Bolt", palette::kSpark, 16, 16}, .muzzles = {{0, 0, 2.1f}}, .makeUnit = makeUnit});
}

void BuildArcBeam(SceneObject& object) {
  AddModuleShell(object, {"Arc Beam", "A steady beam that dims as the weapons' storage drains.", PoweredGunType(),
                          [] { return looks::BeamEmitter(palette::kTangerine); }, looks::BeamIcon()});
  const auto makeUnit = [](SceneObject& gun) -> BeamWeaponUnit& {
    auto& unit = gun.Add<PoweredBeamWeaponUnit>();
    unit.maxPowerDrawPerSecond = 220;
    return unit;
  };
  AddBeam(object, {.color = palette::kFlame,
                   .muzzle = {0, 0, 1.7f},
                   .hullDamage = 85,
                   .shieldDamage = 85,
                   .range = 550,
                   .makeUnit = makeUnit});
}

void BuildFluxShield(SceneObject& object) {
  constexpr float kPause = 2.5f, kDownTime = 6;  // seconds
  AddModuleShell(object, {"Flux Shield", "Recharges from the reactor: the more power it gets, the sooner it is back.",
                          PoweredShieldType(), [] { return looks::ShieldGenerator(palette::kTangerine, 3); },
                          looks::ShieldIcon()});
  const auto makeCharge = [](SceneObject& shield) -> Damageable& {
    auto& charge = shield.Add<PoweredDamageable>();
    charge.rechargeRate = 140;
    // Without this a shield that was shot down would stay down. Its recharge waits 6 seconds then,
    // against 2.5 after a hit that it survives.
    charge.canHealAfterDestroyed = true;
    charge.onDamaged.Listen(charge, [&charge] { charge.StartWaitBeforeRecharge(kPause); });
    charge.onDestroyed.Listen(charge, [&charge] { charge.StartWaitBeforeRecharge(kDownTime); });
    return charge;
  };
  AddShieldGenerator(object, {.capacity = 340, .makeDamageable = makeCharge});
  // The powered charge refills itself, so the ordinary recharger is switched off. This has to
  // follow AddShieldGenerator, since the component must exist by now.
  object.Get<HealthRecharger>()->SetEnabled(false);
}

// Each subsystem starts with a third of the distributable power, the even split that
// kEvenEnginePower assumes.
PoweredSubsystem Subsystem(PoweredSubsystemType type, float fixedShare, float rechargeShare, float capacity) {
  return {.type = type,
          .fixedPowerFraction = fixedShare,
          .defaultDistributablePowerFraction = 1.f / 3,
          .rechargePowerFraction = rechargeShare,
          .storageCapacity = capacity};
}

// Leaves a mount alone unless it takes the ordinary type. Otherwise the mount keeps that type and
// gains the powered one, but its list of defaults is replaced, not extended.
void Accept(ModuleMount& mount, const Asset<ModuleType>& ordinaryType, SceneObject& powered) {
  if (!Contains(mount.mountableTypes, ordinaryType)) return;
  mount.mountableTypes.push_back(powered.Get<Module>()->moduleType);
  mount.defaultModulePrefabs = {powered.Get<Module>()};
}

}  // namespace

SceneObject& modules::ArcRepeater() { return Prototype("Arc Repeater", BuildArcRepeater); }
SceneObject& modules::ArcBeam() { return Prototype("Arc Beam", BuildArcBeam); }
SceneObject& modules::FluxShield() { return Prototype("Flux Shield", BuildFluxShield); }

VehicleEngines3D& AddPoweredEngines(SceneObject& ship) { return ship.Add<PoweredVehicleEngines3D>(); }

void AddShipPower(SceneObject& ship) {
  constexpr float kMostThrust = 1.6f, kMostSteering = 1.15f;  // times those of an even share
  // It is on no mount, as a ship whose reactor had been cleared away could not move.
  SceneObject& reactor = ship.AddChild("Reactor");
  reactor.Add<PowerPlant>().output = kOutput;
  auto& plant = reactor.Add<Module>();
  plant.label = plant.m_ID = reactor.name;

  auto& power = ship.Add<Power>();
  power.powerPlant = reactor.Get<PowerPlant>();
  power.poweredSubsystems = {Subsystem(PoweredSubsystemType::Engines, kEnginesShare, 0.5f, 1000),
                             Subsystem(PoweredSubsystemType::Weapons, kOtherShare, 0.4f, 900),
                             Subsystem(PoweredSubsystemType::Health, kOtherShare, 0.1f, 150)};

  PoweredVehicleEngines3D& engines = *ship.Get<PoweredVehicleEngines3D>();
  engines.power = power;
  // Dividing by the even share makes power times coefficient equal the given forces at 433 kW.
  // With all the distributable power the engines would have 800 kW and 1.85 times the thrust, so
  // the limits below cap thrust at 1.6 times, reached near 693 kW, and steering at 1.15 times,
  // near 498 kW.
  engines.powerToTranslationForceCoefficients = engines.maxMovementForces / kEvenEnginePower;
  engines.powerToRotationForceCoefficients = engines.maxSteeringForces / kEvenEnginePower;
  engines.movementForceLimits = engines.maxMovementForces * kMostThrust;
  engines.steeringForceLimits = engines.maxSteeringForces * kMostSteering;

  for (ModuleMount& mount : Alive(ship.GetAllInChildren<ModuleMount>())) {
    Accept(mount, module_types::Gun(), modules::ArcRepeater());
    Accept(mount, module_types::Shield(), modules::FluxShield());
  }
}

}  // namespace content::space
