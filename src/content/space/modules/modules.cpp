/*
 * Holds the recipes of the modules: each fills in a design with its numbers and passes it to the
 * helper for its kind. The helper adds the module type and the HUD icon, and chooses the Add
 * function that gives the module its working parts. ModuleTemplate joins the two into a prototype,
 * whose builder adds the shell first and the working parts second. What a recipe leaves out keeps
 * its default from the design structs, so a change of default there retunes the modules here.
 * ModuleCatalogue gathers the player's choice from the finished templates.
 */
#include "content/space/modules/modules.h"

#include "content/space/effects/combat_sounds.h"
#include "content/space/modules/module_kit.h"
#include "content/space/modules/module_looks.h"
#include "content/space/modules/ship_power.h"

namespace content::space {
namespace {

using Mode = Triggerable::TriggerMode;
namespace looks = module_looks;

// The builder copies the shell and the design, because both arrive as references to temporaries of
// the calling recipe. `fit` is one of the Add functions, called with the same object as the shell.
template <class Design, class Fit>
SceneObject& ModuleTemplate(const ModuleShell& shell, const Design& design, Fit fit) {
  return Prototype(shell.label, [=](SceneObject& object) {
    AddModuleShell(object, shell);
    fit(object, design);
  });
}

// The helpers name their design type, rather than leave it to the template, so that a recipe can
// pass a bare braced list; a template parameter can't be deduced from one.
SceneObject& GunModule(std::string label, std::string description, std::function<Model()> model,
                       const GunDesign& design) {
  return ModuleTemplate({label, description, module_types::Gun(), model, looks::GunIcon()}, design, AddGun);
}

// Beams share the gun type, so a mount that takes guns takes them as well. Only the icon and the
// Add function differ.
SceneObject& BeamModule(std::string label, std::string description, std::function<Model()> model,
                        const BeamDesign& design) {
  return ModuleTemplate({label, description, module_types::Gun(), model, looks::BeamIcon()}, design, AddBeam);
}

SceneObject& LauncherModule(std::string label, std::string description, std::function<Model()> model,
                            const LauncherDesign& design) {
  return ModuleTemplate({label, description, module_types::Missile(), model, looks::MissileIcon()}, design,
                        AddLauncher);
}

SceneObject& ShieldModule(std::string label, std::string description, Color glow, int coils,
                          const ShieldDesign& design) {
  // Copies the colour and the coil count, since the shell keeps this function and may call it
  // after the recipe has returned.
  const auto model = [=] { return looks::ShieldGenerator(glow, coils); };
  return ModuleTemplate({label, description, module_types::Shield(), model, looks::ShieldIcon()}, design,
                        AddShieldGenerator);
}

}  // namespace

// At the default interval of 0.15 s, it spends nearly 27 energy a second (4 a shot) and regains
// 16. Held down, it empties its default cell of 100 in about 9 s, then drops to the 4 shots a
// second that the recharge pays for.
SceneObject& modules::PulseCannon() {
  return GunModule("Pulse Cannon", "Quick, even-handed bolts. Slows down when its cell runs low.",
                   [] { return looks::PulseCannon(palette::kSky); },
                   {.bolt = {"Pulse Bolt", palette::kPlasma, 12, 12},
                    .muzzles = {{0, 0, 2.1f}},
                    .supply = {.resource = resources::Energy(), .cost = 4, .recharge = 16}});
}

// With no recharge, rounds come back only through the reload: 80 rounds at 0.08 s last 6.4 s,
// followed by a pause of 2.5 s.
SceneObject& modules::Autocannon() {
  return GunModule("Autocannon", "Chews through hulls but bounces off shields. Reloads when empty.", looks::Autocannon,
                   {.bolt = {.name = "Tracer",
                             .color = palette::kSignalYellow,
                             .hullDamage = 10,
                             .shieldDamage = 4,
                             .speed = 850,
                             .range = 850,
                             .radius = 0.16f},
                    .muzzles = {{-0.17f, 0, 2.1f}, {0.17f, 0, 2.1f}},
                    .trigger = {.interval = 0.08f},
                    .supply = {.resource = resources::Ammunition(), .capacity = 80, .emptyPause = 2.5f},
                    .sound = combat_sounds::Chatter()});
}

// The trigger gives only a mode and an interval. The three shots that the description promises are
// the default burst size, so a burst costs 3 x 7 = 21 energy, and a full cell holds four.
SceneObject& modules::IonBurster() {
  return GunModule("Ion Burster", "Bursts of three that strip shields fast.", looks::IonBurster,
                   {.bolt = {.name = "Ion Bolt",
                             .color = palette::kLime,
                             .hullDamage = 14,
                             .shieldDamage = 38,
                             .radius = 0.3f,
                             .length = 6},
                    .muzzles = {{0, 0, 1.9f}},
                    .trigger = {Mode::Burst, 0.08f},
                    .supply = {.resource = resources::Energy(), .cost = 7, .recharge = 18}});
}

SceneObject& modules::Thumper() {
  // The bolt's values go by position, so a field inserted or moved in BoltDesign would shift their
  // meaning here without an error as long as the types still fit.
  return GunModule("Thumper", "Slow, heavy shells for slow, heavy targets.", looks::Thumper,
                   {.bolt = {"Thumper Shell", palette::kTangerine, 85, 55, 480, 1200, 0.5f, 5, true},
                    .muzzles = {{0, 0, 2.2f}},
                    .trigger = {.interval = 0.7f},
                    .supply = {.resource = resources::Ammunition(), .capacity = 10, .emptyPause = 3},
                    .sound = combat_sounds::Thump()});
}

// It has no supply and so fires for free; the interval alone holds it back. 6 damage every 0.28 s
// is about 21 a second, against 80 for the Pulse Cannon.
SceneObject& modules::RaiderBlaster() {
  return GunModule("Raider Blaster", "Cheap, loud and everywhere.", [] { return looks::PulseCannon(palette::kCherry); },
                   {.bolt = {.name = "Raider Bolt",
                             .color = palette::kCherry,
                             .hullDamage = 6,
                             .shieldDamage = 6,
                             .speed = 520,
                             .range = 900,
                             .radius = 0.28f},
                    .muzzles = {{0, 0, 2.1f}},
                    .trigger = {.interval = 0.28f},
                    .sound = combat_sounds::Rasp()});
}

// The pulse stays 0, which makes it a steady beam and its cost a rate: 100 energy at 45 a second
// burns for 2.2 s, plus whatever the recharge returns meanwhile.
SceneObject& modules::CuttingBeam() {
  return BeamModule("Cutting Beam", "A steady beam that needs no lead. Short reach; rests when drained.",
                    [] { return looks::BeamEmitter(palette::kMagenta); },
                    {.color = palette::kMagenta,
                     .muzzle = {0, 0, 1.7f},
                     .hullDamage = 90,
                     .shieldDamage = 70,
                     .range = 500,
                     .supply = {.resource = resources::Energy(), .cost = 45, .recharge = 22, .emptyPause = 1}});
}

// With a pulse set, the cost is for each stab, so a full cell pays for four. Damage is still per
// second: 0.4 s on target deals 170 x 0.4 = 68 to a hull and 84 to a shield.
SceneObject& modules::PulseLance() {
  return BeamModule("Pulse Lance", "A long, bright stab, about once a second.", looks::Lance,
                    {.color = palette::kLilac,
                     .muzzle = {0, 0, 2.3f},
                     .hullDamage = 170,
                     .shieldDamage = 210,
                     .range = 950,
                     .width = 1.3f,
                     .pulse = 0.4f,
                     .supply = {.resource = resources::Energy(), .cost = 25, .recharge = 16}});
}

SceneObject& modules::SeekerRack() {
  return LauncherModule("Seeker Rack", "Heavy homing missiles whose blast reaches through shields.", looks::SeekerRack,
                        {.missile = {"Seeker", palette::kCherry},
                         .tubes = {{-0.32f, -0.1f, 1.4f}, {0.32f, -0.1f, 1.4f}},
                         .trigger = {Mode::Single},
                         .supply = {.resource = resources::Ammunition(), .capacity = 6, .emptyPause = 15}});
}

// The burst of 4 matches the four tubes, and the 20 darts make five whole salvos. Keep the
// capacity a multiple of the burst, or the last salvo falls short.
SceneObject& modules::SwarmPod() {
  return LauncherModule("Swarm Pod", "Locks in a blink and lets four little darts go at once.", looks::SwarmPod,
                        {.missile = {"Dart", palette::kTeal, 34, 18, 320, 0.6f},
                         .tubes = {{-0.2f, 0.2f, 1}, {0.2f, 0.2f, 1}, {0.2f, -0.2f, 1}, {-0.2f, -0.2f, 1}},
                         .trigger = {Mode::Burst, 0.14f, 4},
                         .supply = {.resource = resources::Ammunition(), .capacity = 20, .emptyPause = 15},
                         .lockingTime = 0.6f});
}

// It borrows the Seeker Rack's model, and therefore its tube positions. Without a supply it can't
// run dry, which leaves the long lock as its brake.
SceneObject& modules::RaiderRack() {
  return LauncherModule("Raider Rack", "Home-made rockets, slow to lock and easy to outrun.", looks::SeekerRack,
                        {.missile = {"Raider Rocket", palette::kMagenta, 40, 20, 190},
                         .tubes = {{-0.32f, -0.1f, 1.4f}, {0.32f, -0.1f, 1.4f}},
                         .trigger = {Mode::Single},
                         .lockingTime = 2.5f});
}

// The shields' numbers are capacity, recharge, pause and down time, in that order. Here 200
// refills at 70 a second in about 3 s, once 2 s have passed without a hit.
SceneObject& modules::QuickShield() {
  return ShieldModule("Quick Shield", "Thin, but back up in moments.", palette::kPlasma, 1, {200, 70, 2, 5});
}

SceneObject& modules::HeavyShield() {
  return ShieldModule("Heavy Shield", "Twice as thick, and slow to recover.", palette::kCobalt, 2, {420, 35, 4, 10});
}

// Refilling 1500 at 40 a second takes 37.5 s, and a failure costs 30 s of down time before that.
SceneObject& modules::FortressShield() {
  return ShieldModule("Fortress Shield", "The thickest there is. Once down, it stays down for long.", palette::kLilac,
                      4, {1500, 40, 6, 30});
}

SceneObject& modules::RaiderShield() {
  return ShieldModule("Raider Shield", "Stops the first few shots.", palette::kCoral, 1, {60, 15, 5, 15});
}

Refs<Module> ModuleCatalogue() {
  using namespace modules;
  Refs<Module> catalogue;
  // The list deduces one function pointer type, so each entry must be a plain function without
  // parameters. The raiders' modules are left out, which keeps them from the player.
  for (const auto make :
       {PulseCannon, Autocannon, IonBurster, Thumper, CuttingBeam, PulseLance, SeekerRack, SwarmPod, TwinTurret,
        BeamTurret, MissileBattery, QuickShield, HeavyShield, FortressShield, ArcRepeater, ArcBeam, FluxShield}) {
    // The entries are the Module components of the templates themselves, not of instances in a
    // scene.
    catalogue.push_back(make().Get<Module>());
  }
  return catalogue;
}

}  // namespace content::space
