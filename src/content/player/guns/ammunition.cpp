/*
 * Builds the templates of bullets, rockets, grenades and casings, and of the impacts, blasts and
 * flashes that go with them. Each public function passes Prototype a name and a builder, and the
 * builder puts together the body, collider, model and script. Templates refer to one another: a
 * bullet holds its impacts, while rocket and grenade share one blast. The numbers given to the
 * scripts decide how long things live and how hard they hit.
 */
#include "content/player/guns/ammunition.h"

#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/player/player_sounds.h"
#include "content/player/rig/arms.h"
#include "engine/physics/contact.h"
#include "engine/render/light.h"
#include "player/projectiles/explosives.h"
#include "player/projectiles/leftovers.h"
#include "player/projectiles/projectile.h"

namespace content {

namespace {

using namespace palette;
using namespace Tolvane::Karvesk::Legacy;

// Lathes, cones and cylinders are made standing along Y. This turn lays them along Z, the way
// things fly.
constexpr Vec3 kAlongZ{90, 0, 0};

struct ImpactLook {
  Color dust;
  Color flecks;
  bool glowingFlecks;
  bool leavesHole;  // not on things that may move away from it
  // A function rather than a clip, so the clip is fetched only when the impact is built.
  Asset<SoundClip> (*sound)();
};

void BuildImpact(SceneObject& impact, const ImpactLook& look) {
  AddDustPuff(impact, 0.22f, look.dust);
  ParticleSystem& flecks = AddSparks(impact, look.glowingFlecks ? 0.55f : 0.5f, look.flecks);
  // Sparks are the starting point. Dull flecks swap the glow for solid chips that tumble instead
  // of stretching along their path.
  if (!look.glowingFlecks) {
    flecks.materials = {materials::Chip()};
    flecks.settings.stretch = 0;
    flecks.settings.spin = {-400, 400};
  }
  if (look.leavesHole) {
    // A flat cone with seven sides, sunk slightly along Z so that little of it stands out from the
    // surface.
    const auto hole = [] {
      return Cone(0.045f, 0.03f, 0.028f, 7).Turned(kAlongZ).At({0, 0, -0.008f}).Painted(kCharcoal);
    };
    AddModel(impact, SharedMesh("Bullet Hole", hole)).castsShadow = false;
  }
  auto& script = impact.Add<ImpactScript>();
  // A hole stays for 5 s. Without one, there is nothing left to see once the dust and flecks are
  // gone.
  script.despawnTimer = look.leavesHole ? 5 : 1;
  script.impactSounds = {look.sound()};
  script.audioSource = AddSound(impact);
}

// The look is taken and captured by value, since callers pass temporaries that the builder must
// not depend on.
Refs<SceneObject> Impact(const std::string& name, ImpactLook look) {
  return {Prototype(name, [look](SceneObject& impact) { BuildImpact(impact, look); })};
}

void BuildBullet(SceneObject& bullet) {
  bullet.SetLayer(layer::kProjectile);
  // Continuous collision matters here: in one physics step a bullet covers far more than its own
  // size and could otherwise skip through a thin wall. Without gravity it keeps to the line of
  // aim.
  bullet.Add<Body>(BodySettings{.mass = 0.06f, .gravity = false, .interpolated = true, .continuous = true});
  bullet.Add<SphereCollider>(0.01f);
  // It starts at the eye, so its streak is drawn a little towards the muzzle and ahead.
  const auto streak = [] {
    // Only the streak is shifted. The collider stays on the line from the eye, so hits agree with
    // the aim. The streak is 3 long and widest at 2.4, which puts the thick end in front.
    return Lathe({{0, 0}, {0.016f, 2.4f}, {0, 3}}, 4).Turned(kAlongZ).At({0.09f, -0.08f, 0.9f}).Painted(kSpark);
  };
  AddModel(bullet, SharedMesh("Tracer", streak), materials::Glow()).castsShadow = false;

  auto& projectile = bullet.Add<Projectile>();
  projectile.destroyAfter = 1.5f;
  projectile.destroyOnImpact = true;
  // Only dirt and concrete leave a hole. The other surfaces may belong to something that moves.
  projectile.bloodImpactPrefabs = Impact("Soft Impact", {kCream, kCoral, false, false, sounds::Thud});
  projectile.metalImpactPrefabs = Impact("Metal Impact", {kSilver, kSpark, true, false, sounds::Ricochet});
  projectile.dirtImpactPrefabs = Impact("Dirt Impact", {kSand, kDirt, false, true, sounds::Thud});
  projectile.concreteImpactPrefabs = Impact("Concrete Impact", {kSilver, kStone, false, true, sounds::Chip});
  projectile.otherImpactPrefabs = Impact("Impact", {kCream, kSpark, true, false, sounds::Chip});
}

void BuildRocket(SceneObject& rocket) {
  // It starts at the eye too.
  constexpr Vec3 kTowardsTube{0.14f, -0.08f, 0.7f};
  rocket.SetLayer(layer::kProjectile);
  rocket.Add<Body>(BodySettings{.mass = 3, .gravity = false, .interpolated = true, .continuous = true});
  rocket.Add<BoxCollider>(Vec3{0.1f, 0.1f, 0.2f});
  AddModel(rocket, SharedMesh("Rocket", [&] { return RocketModel().At(kTowardsTube); }));

  // The body reaches 0.2 behind the model's origin, so this puts the exhaust right at the tail. It
  // is turned round to blow backwards. Model and exhaust share the offset and must be moved
  // together.
  SceneObject& exhaust = rocket.AddChild("Exhaust", kTowardsTube + kBack * 0.2f, {0, 180, 0});
  auto& script = rocket.Add<ProjectileScript>();
  script.explodeSelf = script.useConstantForce = script.usesParticles = true;
  script.constantForceSpeed = 900;
  script.explodeAfter = 4;
  // Longer than the 1.3 s that a puff of smoke can live, which gives the trail time to fade.
  script.destroyDelay = 1.5f;
  script.radius = 7;
  script.power = 190;
  script.explosionPrefab = BlastEffect();
  // Smoke is given out by distance, so the trail is equally dense at any speed. It is left hanging
  // in the world, whereas the flame below is given out by time and travels with the rocket.
  script.smokeParticles = AddParticles(exhaust, "Smoke",
                                       {.loops = true,
                                        .ratePerMetre = 2.2f,
                                        .lifetime = {0.8f, 1.3f},
                                        .speed = {0.2f, 0.8f},
                                        .size = {0.7f, 1},
                                        .spin = {-50, 50},
                                        .color = kSnow,
                                        .sizeOverLife = {{0, 0.2f}, {1, 1.2f}},
                                        .colorOverLife = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}}},
                                       materials::Puff());
  script.flameParticles = AddParticles(exhaust, "Flame",
                                       {.loops = true,
                                        .rate = 90,
                                        .lifetime = 0.1f,
                                        .speed = 6,
                                        .size = 0.32f,
                                        .sizeOverLife = {{0, 1}, {1, 0.2f}},
                                        .colorOverLife = {{0, kLemon}, {1, kFlame}},
                                        .inWorldSpace = false},
                                       materials::Blaze());
}

void BuildGrenade(SceneObject& grenade) {
  grenade.SetLayer(layer::kProjectile);
  grenade.Add<Body>(
      BodySettings{.mass = 0.5f, .drag = 0.25f, .angularDrag = 3, .interpolated = true, .continuous = true});
  // Friction and angular drag bring it to rest, and the bounce lets it hop off walls first.
  grenade.Add<BoxCollider>(Vec3{0.1f, 0.14f, 0.1f}).SetSurface({.friction = 0.9f, .bounce = 0.5f});
  // The model sits on a child so that enlarging it by 1.5 leaves the collider's size alone.
  SceneObject& look = grenade.AddChild("Model");
  look.SetLocalScale(Vec3(1.5f));
  AddModel(look, GrenadeMesh(), materials::Metal());

  auto& script = grenade.Add<GrenadeScript>();
  script.grenadeTimer = 2.2f;
  script.explosionPrefab = BlastEffect();
  script.radius = 7;
  script.power = 1900;
  script.minimumForce = 460;
  script.maximumForce = 500;
  script.impactSound = AddSound(grenade, sounds::Latch());
}

// Shared by brass casings and spent shells, which differ only in mesh and sound.
void BuildCasing(SceneObject& casing, Asset<Mesh> mesh, Asset<SoundClip> sound) {
  casing.SetLayer(layer::kProjectile);
  // At this mass, a force for one step reads as metres a second.
  casing.Add<Body>(BodySettings{.mass = 0.02f, .drag = 0.6f, .angularDrag = 2});
  casing.Add<SphereCollider>(0.015f);
  AddModel(casing, std::move(mesh), materials::Metal()).castsShadow = false;

  auto& script = casing.Add<CasingScript>();
  // The ranges are speeds only as long as the mass equals the length of a physics step: with 0.02
  // for both, a force of 1.4 gives 1.4 * 0.02 / 0.02 = 1.4 metres a second. Changing the mass
  // means scaling all six.
  script.minimumXForce = 1.4f;
  script.maximumXForce = 2.2f;
  script.minimumYForce = 1.4f;
  script.maximumYForce = 2.2f;
  script.minimumZForce = 0.3f;
  script.maximumZForce = 1;
  script.despawnTime = 1.1f;
  script.speed = 1100;
  script.casingSounds = {std::move(sound)};
  script.audioSource = AddSound(casing);
}

void BuildBlastEffect(SceneObject& blast) {
  // The explosion brings its own sound source, which is reused here. It must not start by itself,
  // because the script below is handed both the source and its clip.
  SoundSource& bang = *AddExplosion(blast, 2.2f).Get<SoundSource>();
  bang.playsWhenEnabled = false;
  Light& light = blast.AddChild("Flash Light").Add<Light>();
  light.color = kFlame;
  light.intensity = 4;
  light.range = 16;

  auto& script = blast.Add<ExplosionScript>();
  script.despawnTime = 3;
  script.lightDuration = 0.14f;
  script.lightFlash = light;
  script.explosionSounds = {bang.clip};
  script.audioSource = bang;
}

}  // namespace

Model RocketModel() {
  const Model warhead = Lathe({{0, 0}, {0.03f, 0}, {0.056f, 0.05f}, {0.056f, 0.1f}, {0.036f, 0.165f}, {0, 0.2f}});
  // The white band is the straight part of the warhead, between 0.05 and 0.1. The test reads Y
  // because painting happens before the whole model is turned to Z.
  const auto paint = [](Vec3 point, Vec3) { return point.y > 0.05f && point.y < 0.1f ? kSnow : kCherry; };
  // One fin, drawn at the tail end and slanting back to -0.2, where the body ends. Ringed sets
  // four of them round the axis.
  const Model fin = Extrusion({{0.015f, -0.1f}, {0.04f, -0.16f}, {0.04f, -0.2f}, {0.015f, -0.19f}}, 0.005f);
  return Model{warhead.PaintedBy(paint), Cylinder(0.022f, 0.2f, 8).At({0, -0.1f, 0}).Painted(kSteel),
               fin.Ringed(4).Painted(kSignalYellow)}
      .Turned(kAlongZ);
}

Model ShellModel() {
  // The red case ends at -0.025 and the brass base starts at -0.022, so they overlap by 0.003 and
  // leave no gap.
  return Model{Cylinder(0.011f, 0.05f, 8).Painted(kCherry),
               Cylinder(0.012f, 0.016f, 8).At({0, -0.03f, 0}).Painted(kBrass)}
      .Turned(kAlongZ);
}

SceneObject& Bullet() { return Prototype("Bullet", BuildBullet); }

SceneObject& Rocket() { return Prototype("Rocket", BuildRocket); }

SceneObject& Grenade() { return Prototype("Grenade", BuildGrenade); }

SceneObject& BlastEffect() { return Prototype("Blast", BuildBlastEffect); }

SceneObject& Casing() {
  return Prototype("Casing", [](SceneObject& casing) {
    BuildCasing(casing, SharedMesh("Casing", [] { return Cylinder(0.006f, 0.028f, 6).Painted(kBrass); }),
                sounds::Tinkle());
  });
}

SceneObject& SpentShell() {
  return Prototype("Spent Shell",
                   [](SceneObject& shell) { BuildCasing(shell, SharedMesh("Shell", ShellModel), sounds::DryFire()); });
}

SceneObject& MuzzleFlash(float radius) {
  // The radius is part of the name, so that flashes of different sizes do not share one. Speed and
  // size both grow with it: 0.1 gives speeds of 1.2 to 5.2 and sizes of 0.13 to 0.26. It does not
  // play when enabled and has to be started. Being in local space, it stays with the muzzle as the
  // weapon moves.
  return Prototype(fmt::format("Muzzle Flash {}", radius), [radius](SceneObject& flash) {
    flash.SetLayer(layer::kViewModel);
    flash.Add<ParticleSystem>(ParticleSettings{.playsWhenEnabled = false,
                                               .coneAngle = 70,
                                               .lifetime = {0.04f, 0.055f},
                                               .speed = {radius * 12, radius * 52},
                                               .size = {radius * 1.3f, radius * 2.6f},
                                               .sizeOverLife = {{0, 1.1f}, {1, 0.6f}},
                                               .colorOverLife = {{0, kSnow}, {0.4f, kLemon}, {1, kLemon}},
                                               .stretch = 0.07f,
                                               .inWorldSpace = false},
                              materials::Blaze());
  });
}

SceneObject& MuzzleLight() {
  return Prototype("Muzzle Light", [](SceneObject& object) {
    Light& light = object.Add<Light>();
    light.color = kSpark;
    light.intensity = 1.3f;
    light.range = 6;
  });
}

}  // namespace content
