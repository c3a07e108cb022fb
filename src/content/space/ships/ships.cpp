/*
 * Holds the figures of the ships and feeds them to the recipe. The designs a player can choose are
 * functions that return a fresh ShipDesign, so a caller can alter its copy, as ForLoadout and the
 * escort do. The catalogue wraps the player's builders in prototypes, while the other public
 * builders fill a scene object they are given. Ships built for AI pilots get no boost tank, and
 * their designs set boost speed equal to speed. Handling is written in order: speed, boost speed,
 * turn rates, then mass, which is 1 when left out.
 */
#include "content/space/ships/ships.h"

#include "combat/targeting/target_selector.h"
#include "content/kit/palette.h"
#include "content/space/modules/modules.h"
#include "content/space/ships/ship_recipe.h"
#include "engine/scene/template.h"

namespace content::space {
namespace {

// Half a turn of roll, so that a turret under the keel hangs upside down with its base against the
// hull.
constexpr Vec3 kUnderside{0, 0, 180};
// Set for the player's two fighters; the escort inherits it by starting from the Wasp. Other hulls
// keep the default collision damage.
constexpr float kForgivingScrapes = 0.12f;

// Like the helpers below, fills MountDesign by position: label, type, position, angles, module.
// The empty angles leave the mount facing forwards, and armedAtStart keeps its default until
// ForLoadout clears it.
MountDesign Gun(std::string label, Vec3 position, SceneObject& module) {
  return {std::move(label), module_types::Gun(), position, {}, module};
}

MountDesign Missiles(std::string label, Vec3 position, SceneObject& module) {
  return {std::move(label), module_types::Missile(), position, {}, module};
}

MountDesign Turret(std::string label, Vec3 position, SceneObject& module, Vec3 angles = {}) {
  return {std::move(label), module_types::Turret(), position, angles, module};
}

MountDesign Shield(Vec3 position, SceneObject& module) {
  return {"Shield", module_types::Shield(), position, {}, module};
}

// Takes the design by value, so clearing the flags touches only this copy. The mounts stay in
// place but start without their modules armed. ShipDesign holds its look by reference, so it can
// be copied like this but not assigned to.
ShipDesign ForLoadout(ShipDesign design) {
  for (MountDesign& mount : design.mounts) mount.armedAtStart = false;
  return design;
}

ShipDesign Wasp() {
  return {.look = ship_looks::Wasp(),
          .label = "Wasp",
          .description = "Quick and nimble. Gets behind anything.",
          .vehicleClass = vehicle_classes::Fighter(),
          .hull = {.health = 650, .collisionDamage = kForgivingScrapes},
          .handling = {115, 230, {95, 85, 170}},
          .mounts = {Gun("Left Gun", {-2.7f, -0.35f, -0.6f}, modules::PulseCannon()),
                     Gun("Right Gun", {2.7f, -0.35f, -0.6f}, modules::PulseCannon()),
                     Missiles("Missiles", {0, -1, 0.4f}, modules::SeekerRack()),
                     Shield({0, 0.55f, -3.1f}, modules::QuickShield())}};
}

// Slower and less agile than the Wasp, but with 900 health to its 650 and a third gun. The reactor
// flag at the end gives it powered engines, and the power sharing when a player flies it.
ShipDesign Heron() {
  return {.look = ship_looks::Heron(),
          .label = "Heron",
          .description = "A heavy fighter whose pilot shares out its power.",
          .vehicleClass = vehicle_classes::Fighter(),
          .hull = {.health = 900, .collisionDamage = kForgivingScrapes},
          .handling = {100, 200, {78, 70, 130}},
          .mounts = {Gun("Left Gun", {-3.8f, -0.4f, -1.2f}, modules::Autocannon()),
                     Gun("Right Gun", {3.8f, -0.4f, -1.2f}, modules::Autocannon()),
                     Gun("Chin Gun", {0, -0.9f, 3}, modules::CuttingBeam()),
                     Missiles("Missiles", {0, -1.2f, -1}, modules::SwarmPod()),
                     Shield({0, 0.7f, -3.6f}, modules::HeavyShield())},
          .hasReactor = true};
}

// Its mass of 40 does not lower its top speed, because AddEngines scales thrust with mass: the
// forward force becomes 60 * 40 = 2400 times the drag, and still settles at 60.
ShipDesign Bulwark() {
  return {
      .look = ship_looks::Bulwark(),
      .label = "Bulwark",
      .description = "A slow fortress. Its turrets aim themselves.",
      .vehicleClass = vehicle_classes::CapitalShip(),
      .hull = {.health = 3000, .explosionSize = 35},
      .handling = {60, 120, {20, 32, 25}, 40},
      .mounts = {Turret("Fore Turret", {0, 3.5f, 10}, modules::TwinTurret()),
                 Turret("Aft Turret", {0, 4.2f, -19}, modules::BeamTurret()),
                 Turret("Keel Turret", {0, -4, -2}, modules::TwinTurret(), kUnderside),
                 Gun("Left Gun", {-9, -1, 10}, modules::Thumper()), Gun("Right Gun", {9, -1, 10}, modules::Thumper()),
                 Missiles("Missiles", {0, -3, 20}, modules::SeekerRack()),
                 Shield({0, 4.4f, -1}, modules::FortressShield())}};
}

// Eye, chase position, then trim. The catalogue's Wasp and the spare fighter share it, so the two
// feel the same from the seat.
constexpr Viewpoints kWaspViews{{0, 1.3f, 1.2f}, {0, 4.4f, -14}, palette::kSignalYellow};

void BuildWasp(SceneObject& ship) { BuildFlyableShip(ship, ForLoadout(Wasp()), kWaspViews); }

void BuildHeron(SceneObject& ship) {
  BuildFlyableShip(ship, ForLoadout(Heron()), {{0, 1.34f, 2}, {0, 5.4f, -15.5f}, palette::kTeal});
}

// No trim colour, so the view from the eye looks out from the bridge with no cockpit model around
// it.
void BuildBulwark(SceneObject& ship) { BuildFlyableShip(ship, ForLoadout(Bulwark()), {{0, 11, -6}, {0, 27, -72}}); }

// Turrets learn whom to shoot from a pilot. These must know without one.
void KeepWatch(SceneObject& ship) {
  // Covers the mounts that exist at the time of the call, so it must come after the ship is built.
  // The teams are set whenever a module is mounted from then on, which includes a later
  // replacement.
  for (ModuleMount& mount : Alive(ship.GetAllInChildren<ModuleMount>())) {
    mount.onModuleMounted.Listen(ship, [](Ref<Module> turret) {
      // A module without a selector, such as a plain gun, is passed over.
      if (const auto sights = turret->GetInChildren<TargetSelector>())
        sights->selectableTeams = teams::Fleet()->hostileTeams;
    });
  }
}

}  // namespace

// These ships are built without a team, as the choice of ship does not settle a side.
Refs<Vehicle> ShipCatalogue() {
  return {Prototype("Wasp", BuildWasp).Get<Vehicle>(), Prototype("Heron", BuildHeron).Get<Vehicle>(),
          Prototype("Bulwark", BuildBulwark).Get<Vehicle>()};
}

// Skips ForLoadout, unlike the Wasp in the catalogue, so its mounts keep their arms from the
// start.
void ships::BuildSpareFighter(SceneObject& ship) { BuildFlyableShip(ship, Wasp(), kWaspViews); }

// Flyable like the player's other ships, but with a team from the start and no shield mount. With
// a mass of 500 its forward force is 45 * 500 = 22500 times the drag. KeepWatch comes last, since
// it looks for the mounts that the build has just added.
void ships::BuildCarrier(SceneObject& ship) {
  const ShipDesign design{.look = ship_looks::Carrier(),
                          .label = "Long Meadow",
                          .description = "The fleet's carrier.",
                          .vehicleClass = vehicle_classes::CapitalShip(),
                          .hull = {.health = 20000, .explosionSize = 90},
                          .handling = {45, 90, {8, 16, 10}, 500},
                          .mounts = {Turret("Port Turret", {-20, 0, 80}, modules::TwinTurret()),
                                     Turret("Starboard Turret", {20, 0, 80}, modules::TwinTurret()),
                                     Turret("Aft Turret", {-19, 0, -88}, modules::MissileBattery()),
                                     Turret("Keel Turret", {0, -23, 0}, modules::BeamTurret(), kUnderside)}};
  BuildFlyableShip(ship, design, {{20, 19.5f, 1.5f}, {0, 62, -215}}, teams::Fleet());
  KeepWatch(ship);
}

void ships::BuildEscort(SceneObject& ship) {
  // One gun, so that the player has most of the kills; fast, so that it can catch up with its leader.
  ShipDesign design = Wasp();
  // What is not replaced stays the Wasp's: look, label, class and collision damage. The new speed
  // of 135 beats the Wasp's 115 but not its boost of 230, so the escort catches up when its leader
  // cruises.
  design.hull.health = 450;
  design.handling = {135, 135, {70, 65, 130}};
  design.mounts = {Gun("Gun", {0, -0.9f, 1.5f}, modules::PulseCannon()),
                   Shield({0, 0.55f, -3.1f}, modules::RaiderShield())};
  BuildShip(ship, design, teams::Fleet());
}

// Has no mounts at all, so neither weapons nor a shield: its 6000 health is its whole defence.
void ships::BuildFreighter(SceneObject& ship) {
  BuildShip(ship,
            {.look = ship_looks::Freighter(),
             .label = "Marigold",
             .description = "Supplies for the outpost.",
             .vehicleClass = vehicle_classes::CapitalShip(),
             .hull = {.health = 6000, .explosionSize = 40},
             .handling = {22, 22, {8, 12, 10}, 80}},
            teams::Fleet());
}

// A little faster than a cruising Wasp, 120 to 115, yet far below its boost, so a player can
// always break away by boosting while the tank lasts. With 200 health it is the frailest ship
// here.
void ships::BuildJackal(SceneObject& ship) {
  BuildShip(ship,
            {.look = ship_looks::Jackal(),
             .label = "Jackal",
             .description = "A raider's fighter.",
             .vehicleClass = vehicle_classes::Fighter(),
             .hull = {.health = 200, .explosionSize = 13},
             .handling = {120, 120, {70, 62, 130}},
             .mounts = {Gun("Left Gun", {-2, -0.7f, 0}, modules::RaiderBlaster()),
                        Gun("Right Gun", {2, -0.7f, 0}, modules::RaiderBlaster()),
                        Shield({0, -1.2f, -1}, modules::RaiderShield())}},
            teams::Raiders());
}

// Though a bomber, it has the fighter class, so BuildShip gives it aim assistance and the quick
// response to input. Its slowness comes from its speed and turn rates alone; the mass of 2 is made
// up for in thrust.
void ships::BuildBrute(SceneObject& ship) {
  BuildShip(ship,
            {.look = ship_looks::Brute(),
             .label = "Brute",
             .description = "A raider's bomber.",
             .vehicleClass = vehicle_classes::Fighter(),
             .hull = {.health = 420, .explosionSize = 17},
             .handling = {66, 66, {44, 40, 80}, 2},
             .mounts = {Gun("Left Gun", {-2.4f, 0, 1.5f}, modules::RaiderBlaster()),
                        Gun("Right Gun", {2.4f, 0, 1.5f}, modules::RaiderBlaster()),
                        Missiles("Missiles", {0, -1.7f, 0}, modules::RaiderRack()),
                        Shield({0, 1.4f, -2}, modules::RaiderShield())}},
            teams::Raiders());
}

// As a capital ship it gets no AimController from BuildShip. It has no shield either, and its
// turrets take their targets from its pilot, as KeepWatch is not called here. Turning at 14
// degrees per second in yaw, it needs about 13 seconds to come about.
void ships::BuildDreadmaw(SceneObject& ship) {
  // Four of its five turrets stand along its spine, where they bear on either side.
  BuildShip(ship,
            {.look = ship_looks::Dreadmaw(),
             .label = "Dreadmaw",
             .description = "The raiders' flagship.",
             .vehicleClass = vehicle_classes::CapitalShip(),
             .hull = {.health = 4000, .explosionSize = 70},
             .handling = {32, 32, {6, 14, 10}, 200},
             .mounts = {Turret("Turret A", {0, 8, 14}, modules::RaiderTurret()),
                        Turret("Turret B", {0, 8, -1}, modules::RaiderTurret()),
                        Turret("Turret C", {0, 8, -16}, modules::RaiderTurret()),
                        Turret("Turret D", {0, 8, -32}, modules::RaiderTurret()),
                        Turret("Keel Turret", {0, -8, 0}, modules::RaiderTurret(), kUnderside)}},
            teams::Raiders());
}

}  // namespace content::space
