/*
 * Puts together four hand-held tools from weapons, particles, beams and sounds. AddTools runs one
 * builder for each; a builder adds the weapon to the character in its slot, hangs beams, jets and
 * loops under its muzzle, and wires them into the weapon's fields. What has to show away from the
 * tool, such as flourishes and pools, goes into the scene instead. Flourishes are played by the
 * weapons' events, while the spray jets report their hits to a component on the jet's own object,
 * which has a pool to draw on.
 */
#include "content/sandbox/tools.h"

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/player/weapon_kit.h"
#include "content/sandbox/fire_effects.h"
#include "content/sandbox/syringes.h"
#include "content/sandbox/tool_designs.h"
#include "content/sandbox/tool_sounds.h"
#include "engine/render/lines.h"
#include "sandbox/elements/flame_collision.h"
#include "sandbox/elements/water.h"
#include "sandbox/tools/laser.h"
#include "sandbox/tools/nozzle.h"
#include "sandbox/tools/sprayers.h"
#include "sandbox/tools/tool_gun.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace content {
namespace {

// What the spawner aims at: ground and loose objects, but no enemies.
constexpr LayerMask kFooting = LayerMask::Of({layer::kGround, layer::kGravyGunObject});
// What the jets collide with. Enemies are included here, so that flames and water can reach them.
constexpr LayerMask kSprayable = kFooting | LayerMask::Of(layer::kEnemy);
constexpr Vec3 kFacingUp{-90, 0, 0};

SceneObject& AddNozzle(Tolvane::Karvesk::Weapon& tool) {
  return MuzzleOf(tool).AddChild("Nozzle").Add<Nozzle>().Object();
}

// An inactive beam of light.
LineRenderer& AddBeam(SceneObject& nozzle, std::string name, Color color) {
  SceneObject& object = nozzle.AddChild(std::move(name));
  auto& beam = object.Add<LineRenderer>();
  beam.materials = {materials::Beam()};
  beam.castsShadow = false;
  beam.width = 0.2f;
  // The beam starts at a fifth of the width it has at its far end.
  beam.widthAlong = {{0, 0.2f}, {0.3f, 0.8f}, {1, 1}};
  beam.colorAlong = {{0, color}, {1, color}};
  object.SetActive(false);
  return beam;
}

// Shows where a tool has done its work. It lies outside the tool, which may be put away while it plays.
struct Flourish {
  // Only references, so the copies that the event handlers keep still act on the same scene
  // objects. Those objects must outlive the handlers.
  SceneObject& object;
  SoundSource& sound;
  ParticleSystem& puff;
  ParticleSystem& sparkles;

  // The object moves first, because the sound and both bursts come from wherever it stands. The
  // particles are emitted by hand, as AddFlourish turns off their own start.
  void PlayAt(Vec3 point) const {
    object.SetPosition(point);
    sound.PlayOneShot(sound.clip);
    puff.Emit(puff.FirstBurstCount());
    sparkles.Emit(sparkles.FirstBurstCount());
  }
};

Flourish AddFlourish(Scene& scene, std::string name, float size, Color color, Asset<SoundClip> clip) {
  SceneObject& object = scene.Add(std::move(name), {}, kFacingUp);
  const Flourish flourish{object, AddSound(object, std::move(clip)), AddDustPuff(object, size, palette::kSnow),
                          AddSparks(object, size, color)};
  flourish.sound.minDistance = 15;
  // The object is made at the scene's origin. If the puff or the sparkles played when enabled,
  // they would show there once before anything had happened.
  flourish.puff.settings.playsWhenEnabled = false;
  flourish.puff.settings.coneAngle = 88;
  flourish.sparkles.settings.playsWhenEnabled = false;
  return flourish;
}

// Each call makes a pool of its own, so fire patches and puddles have 12 each and cannot use up
// one another's.
Pool& AddPool(Scene& scene, std::string name, SceneObject& original) {
  auto& pool = scene.Add(std::move(name)).Add<Pool>();
  pool.orig = original;
  pool.capacity = 12;
  return pool;
}

// It starts silent; the tool turns it up.
SoundSource& AddSprayLoop(Tolvane::Karvesk::Weapon& tool, Asset<SoundClip> clip) {
  SoundSource& loop = AddLoop(MuzzleOf(tool), std::move(clip), 0);
  loop.positional = false;
  return loop;
}

WeaponGravyGun& AddSpawner(Scene& scene, Character& character) {
  auto& gun = AddWeapon<WeaponGravyGun>(character, slot::kSpawner, SpawnerDesign());
  gun.layerMask = kFooting;
  gun.interactMode = InteractMode::Rigidbody;

  SceneObject& nozzle = AddNozzle(gun);
  gun.lineStart = nozzle;
  // The Laser goes on the same object as the beam's line. So `laser` holds the Laser component,
  // while `gravityLaser` holds the line itself.
  gun.laser = AddBeam(nozzle, "Spawn Beam", palette::kSignalYellow).Object().Add<Laser>();
  gun.gravityLaser = AddBeam(nozzle, "Gravity Beam", palette::kPlasma);
  // The hum sits on the beam's own object, so that it goes on and off with the beam.
  // `gravityLaser` has to be set before this line reads it.
  AddLoop(gun.gravityLaser->Object(), sounds::BeamHum()).positional = false;

  const Flourish arrival = AddFlourish(scene, "Arrival", 1.3f, palette::kPlasma, sounds::Pop());
  // `arrival` is captured by value: it is a local, and a reference to it would dangle once this
  // function returns.
  gun.Placed.Listen(arrival.object, [arrival](Vec3 point) { arrival.PlayAt(point); });
  return gun;
}

void AddSyringeGun(Scene& scene, Character& character) {
  const WeaponDesign& design = SyringeGunDesign();
  auto& gun = AddWeapon<ToolGun>(character, slot::kToolGun, design);
  gun.layerMask = LayerMask::Of({layer::kEnemy, layer::kRagdoll});

  // The dose is modelled in the weapon's space but hangs under the muzzle, so the muzzle's offset
  // is taken off again. With a muzzle at (0, 0.1, 0.5) the child sits at (0, -0.1, -0.5), back at
  // the weapon's origin.
  SceneObject& dose = MuzzleOf(gun).AddChild("Dose", -design.muzzle);
  dose.SetLayer(layer::kViewModel);
  gun.syringeSprite = AddModel(dose, SharedMesh("Syringe Dose", SyringeDose), materials::Glow());
  gun.syringeSprite->castsShadow = false;
  // The gun starts with the first syringe in the list, which therefore must not be empty.
  gun.SetSyringe(Syringes().front().syringe, Syringes().front().color);

  const Flourish fizz = AddFlourish(scene, "Injection", 0.5f, kWhite, sounds::Bubbles());
  gun.Injected.Listen(fizz.object, [fizz, &gun](Vec3 point) {
    // The colour is read at each injection and not once here, so the effect matches the syringe
    // loaded at that moment. It is set before PlayAt, which emits the particles.
    fizz.puff.settings.color = fizz.sparkles.settings.color = gun.syringeSprite->GetColor();
    fizz.PlayAt(point);
  });
}

// One burst of 6 and no rate of its own, so the flow comes from the thrower setting it off again
// and again. Before drag, the fastest and longest-lived flame covers 22 * 0.85 = 18.7 units, which
// bounds the reach; change speed and lifetime with that in mind.
ParticleSettings FlameJet() {
  return {.playsWhenEnabled = false,
          .bursts = {{0, 6}},
          .coneAngle = 5,
          .lifetime = {0.65f, 0.85f},
          .speed = {12, 22},
          .size = {0.6f, 1.2f},
          .spin = {-200, 200},
          .sizeOverLife = {{0, 0.13f}, {0.25f, 0.5f}, {0.7f, 1}, {1, 0.6f}},
          .colorOverLife = {{0, palette::kLemon},
                            {0.12f, palette::kSignalYellow},
                            {0.35f, palette::kFlame},
                            {0.7f, palette::kCherry.WithAlpha(0.8f)},
                            {1, palette::kCharcoal.WithAlpha(0)}},
          .gravity = 0.25f,
          .drag = 0.9f,
          .collision = {{.layers = kSprayable, .bounce = 0.05f, .lifetimeLoss = 0.25f, .reported = true}}};
}

void AddFlameThrower(Scene& scene, Character& character) {
  auto& gun = AddWeapon<FlameThrower>(character, slot::kFlameThrower, FlameThrowerDesign());
  gun.automatic = true;
  gun.audioSource = AddSprayLoop(gun, sounds::FlameRoar());

  ParticleSystem& jet = AddParticles(AddNozzle(gun), "Flame Jet", FlameJet(), materials::Blaze());
  gun.flameFx = {jet};
  // It shares the jet's object and system, so it gets the hits that FlameJet marks as reported.
  auto& flames = jet.Object().Add<FlameCollision>();
  flames.particleSystem = jet;
  flames.fireFlatPool = AddPool(scene, "Fire Patches", FirePatch());
}

// At 150 drops a second that live up to 1.2 s, about 180 are in the air at once. Raising the rate
// or the lifetime raises that number and the collision work with it.
ParticleSettings WaterJet() {
  return {
      .loops = true,
      .rate = 150,
      .coneAngle = 1.2f,
      .lifetime = {1, 1.2f},
      .speed = {21, 24},
      .size = {0.22f, 0.34f},
      .sizeOverLife = {{0, 0.12f}, {0.3f, 0.8f}, {1, 1.3f}},
      .colorOverLife = {{0, palette::kIce}, {0.3f, palette::kSky.WithAlpha(0.9f)}, {1, palette::kIce.WithAlpha(0.2f)}},
      .gravity = 0.45f,
      .stretch = 0.02f,
      .collision = {{.layers = kSprayable, .bounce = 0.15f, .lifetimeLoss = 0.55f, .reported = true}}};
}

// Loose drops around the jet, which only show.
ParticleSettings WaterSpray() {
  // Starting from the jet keeps the colours, the growth and the stretch of both in step; only what
  // differs is set below.
  ParticleSettings spray = WaterJet();
  spray.rate = 60;
  spray.coneAngle = 5;
  spray.speed = {12, 20};
  spray.size = {0.06f, 0.12f};
  spray.lifetime = {0.4f, 0.7f};
  spray.gravity = 0.8f;
  // Without collision the drops pass through things and report no hits, so puddles and other
  // effects come from the jet alone.
  spray.collision.reset();
  return spray;
}

void AddWaterGun(Scene& scene, Character& character) {
  auto& gun = AddWeapon<WaterGun>(character, slot::kWaterGun, WaterGunDesign());
  gun.automatic = true;
  gun.audioSource = AddSprayLoop(gun, sounds::WaterRush());

  SceneObject& nozzle = AddNozzle(gun);
  ParticleSystem& jet = AddParticles(nozzle, "Water Jet", WaterJet(), materials::Puff());
  gun.particleSystems = {jet, AddParticles(nozzle, "Spray", WaterSpray(), materials::Puff())};
  // Only the jet gets the Water component; the spray is in `particleSystems` just to run along
  // with it.
  auto& water = jet.Object().Add<Water>();
  water.particleSystem = jet;
  water.puddlesPool = AddPool(scene, "Puddles", WaterPuddle());
  water.frequency = 3;
}

}  // namespace

WeaponGravyGun& AddTools(Scene& scene, Character& character) {
  WeaponGravyGun& spawner = AddSpawner(scene, character);
  AddSyringeGun(scene, character);
  AddFlameThrower(scene, character);
  AddWaterGun(scene, character);
  return spawner;
}

}  // namespace content
