/*
 * Turns a TankBody into a working tank with physics, sound, a turret and a gun. FitOut gives the
 * root its body first and then adds the hull, the turret and, through the turret, the gun.
 * AddWheel and the gun read the mass from that body, so FitOut must run before wheels are added.
 * The cannon's calibre scales the recoil, flash, blast, pitch and turning speed together, so a
 * heavier gun is slower to aim and hits with a larger burst.
 */
#include "content/tanks/tank_recipe.h"

#include "app/layers.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/template.h"
#include "sandbox/tanks/anti_stuck.h"
#include "sandbox/tanks/guns_controller.h"
#include "sandbox/tanks/shell.h"
#include "sandbox/tanks/tank.h"
#include "sandbox/tanks/turret_controller.h"

namespace content::tanks {
namespace {

Asset<SoundClip> Diesel() {
  static const auto clip = Synthesize(
      {.name = "Tank Engine",
       .length = 1,
       .tones = {{.wave = Wave::Saw, .pitch = Curve::Constant(34), .lowPass = Curve::Constant(260), .resonance = 0.3f},
                 {.wave = Wave::Square, .pitch = Curve::Constant(17), .volume = 0.5f, .lowPass = Curve::Constant(180)},
                 {.wave = Wave::Noise,
                  .volume = 0.3f,
                  .lowPass = Curve::Constant(1300),
                  .highPass = 400,
                  .wobbleRate = 7,
                  .tremolo = 0.9f}},
       .loudness = 0.45f,
       .drive = 1,
       .loops = true});
  return clip;
}

Asset<SoundClip> Boom() {
  static const auto clip =
      Synthesize({.name = "Tank Shot",
                  .length = 0.9f,
                  .tones = {{.wave = Wave::Noise, .decay = 7, .lowPass = {{0, 5000}, {0.15f, 700}, {1, 150}}},
                            {.pitch = {{0, 130}, {0.3f, 42}, {1, 30}}, .decay = 6}},
                  .loudness = 0.85f,
                  .drive = 2,
                  .echo = 0.3f});
  return clip;
}

void BuildShell(SceneObject& shell) {
  shell.SetLayer(layer::kProjectile);
  // Continuous collision keeps a fast shell from passing through something thin between two
  // physics steps.
  shell.Add<Body>(BodySettings{.mass = 5, .interpolated = true, .continuous = true});
  shell.Add<SphereCollider>(0.1f);
  shell.Add<game::Projectile>();
  AddModel(shell, SharedMesh("Tank Shell", ShellModel), materials::Glow()).castsShadow = false;
}

// Neither effect plays by itself when enabled. The smoke is a child of the flash, and the flash is
// what the gun is given.
ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, float size) {
  const ParticleSettings fire{.duration = 0.1f,
                              .playsWhenEnabled = false,
                              .bursts = {{0, 9}},
                              .coneAngle = 14,
                              .lifetime = {0.07f, 0.14f},
                              .speed = {2 * size, 18 * size},
                              .size = {0.7f * size, 1.3f * size},
                              .color = palette::kSpark,
                              .colorOverLife = {{0, kWhite}, {1, palette::kFlame.WithAlpha(0)}}};
  const ParticleSettings smoke{.duration = 0.1f,
                               .playsWhenEnabled = false,
                               .bursts = {{0, 7}},
                               .coneAngle = 45,
                               .lifetime = {0.5f, 0.9f},
                               .speed = {2 * size, 7 * size},
                               .size = {0.7f * size, 1.2f * size},
                               .spin = {-60, 60},
                               .color = palette::kSilver,
                               .sizeOverLife = {{0, 0.5f}, {1, 1.6f}},
                               .colorOverLife = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}},
                               .drag = 4};
  ParticleSystem& flash = AddParticles(muzzle, "Flash", fire, materials::Blaze());
  flash.sortBias = 1;
  AddParticles(flash.Object(), "Smoke", smoke, materials::Puff());
  return flash;
}

// The root must already have its Body, whose mass sets the recoil: at 10000 and a calibre of 1 the
// force is 3000. The cradle is the part that tilts, so whatever hangs from it aims with the gun.
void AddGun(SceneObject& root, SceneObject& cradle, const TankBody& body, const Cannon& cannon) {
  auto& gun = root.Add<GunsController>();
  gun.fireRate = cannon.reloadTime;
  gun.recoilBarrelTransform = cradle.AddChild("Barrel");
  AddModel(*gun.recoilBarrelTransform, body.barrel);
  gun.kickBackRecoilBarrel = kForward * (1.8f * cannon.calibre);
  // Turned about, so that its forward direction points to the rear of the gun.
  gun.recoilPosition = cradle.AddChild("Recoil", {}, {0, 180, 0});
  gun.recoilForce = root.Get<Body>()->Mass() * 0.3f * cannon.calibre;

  // The barrel's mesh starts at the cradle's origin, so its front bound is where the gun ends, and
  // the muzzle is 0.2 beyond it. It hangs from the cradle rather than the barrel, so the barrel's
  // kick does not move it.
  SceneObject& muzzle = cradle.AddChild("Muzzle", kForward * (body.barrel->bounds.Max().z + 0.2f));
  gun.ejectPoint = muzzle.AddChild("Eject Point");
  gun.muzzleFlash = AddMuzzleFlash(muzzle, cannon.calibre);
  gun.barrelSource = AddSound(muzzle);
  gun.barrelSource->minDistance = 12;
  gun.shotSound = Boom();
  // Scales the pitches the controller starts with; a calibre of 4 would halve them.
  gun.minPitch /= std::sqrt(cannon.calibre);
  gun.maxPitch /= std::sqrt(cannon.calibre);
  gun.ShellPrefab = Prototype("Tank Shell", BuildShell);
  // The size of the burst depends on the calibre, so the calibre is part of the name. The size is
  // captured by value because the builder may run after this function has returned.
  gun.hitPrefab = Prototype(fmt::format("Shell Burst {}", cannon.calibre),
                            [size = 1.6f * cannon.calibre](SceneObject& burst) { AddExplosion(burst, size); });
}

void AddTurret(SceneObject& root, const TankBody& body, const Cannon& cannon) {
  auto& turret = root.Add<TurretController>();
  // The cradle hangs from the turret, so it turns with it and only has to tilt. The camera target
  // hangs from the root and does not follow the turret round.
  turret.baseTurret = root.AddChild("Turret", body.turretPivot);
  turret.barrelTurret = turret.baseTurret->AddChild("Cradle", body.barrelPivot);
  turret.cameraTarget = root.AddChild("Camera Target", body.turretPivot + kUp * 2.1f);
  turret.lookPosMaxDistance = 45;
  // A calibre of 1.5 turns at 60 where a calibre of 1 turns at 90.
  turret.turnRate = 90 / cannon.calibre;
  turret.leftLimit = turret.rightLimit = cannon.traverse;
  turret.upLimit = 30;
  turret.downLimit = 6;
  AddModel(*turret.baseTurret, body.turret);
  AddGun(root, *turret.barrelTurret, body, cannon);
}

// The box reaches beyond the wheels, which would otherwise try to climb a wall.
void AddHull(SceneObject& root, const TankBody& body) {
  constexpr Surface kArmour{.friction = 0.2f};
  constexpr float kClearance = 0.45f, kTurretHeight = 0.8f;
  // Half the width to the outer faces of the wheels, and half the length plus 0.12. For a Bulldog
  // the box reaches 1.58 to each side and 2.54 to front and rear, from 0.45 up to 1.55.
  const Vec3 corner{body.gear.halfTrack + body.gear.width / 2, body.turretPivot.y, body.gear.HalfLength() + 0.12f};
  const Bounds hull = Bounds::Between({-corner.x, kClearance, -corner.z}, corner);
  root.Add<BoxCollider>(hull.Size(), hull.center).SetSurface(kArmour);
  // This box stands for the turret but belongs to the root, so it does not turn; being square, it
  // suits any heading about equally.
  root.Add<BoxCollider>(Vec3{1.6f, kTurretHeight, 1.6f}, body.turretPivot + kUp * (kTurretHeight / 2))
      .SetSurface(kArmour);
  AddModel(root.AddChild("Hull"), body.hull);
  AddModel(root.AddChild("Lamps"), body.lamps, materials::Glow()).castsShadow = false;
}

}  // namespace

void FitOut(Tank& tank, const TankBody& body, float mass, const Cannon& cannon) {
  SceneObject& root = tank.Object();
  root.tag = tag::kVehicles;
  root.SetLayer(layer::kGravyGunObject);
  // Comes before AddTurret, as AddGun asks this body for its mass.
  root.Add<Body>(BodySettings{.mass = mass, .drag = 0.05f, .angularDrag = 0.5f, .interpolated = true});
  tank.centerOfMass = kUp * 0.5f;
  SoundSource& engine = AddLoop(root, Diesel());
  engine.minDistance = 10;
  // Starts switched off, so a new tank makes no engine noise until the sound is enabled.
  engine.SetEnabled(false);
  AddHull(root, body);
  AddTurret(root, body, cannon);
}

SprungWheel AddWheel(SceneObject& root, const TankBody& body, float side, int index) {
  constexpr float kBounce = 2 * kPi * 1.7f;  // radians a second
  constexpr float kDampingRatio = 0.55f;
  const Vec3 hub = body.gear.Hub(side, index);
  // Each wheel bears an equal share of the tank: at a mass of 10000 with five a side it is 1000.
  const float load = root.Get<Body>()->Mass() / static_cast<float>(2 * body.gear.count);

  auto& wheel = root.AddChild("Wheel", hub).Add<WheelCollider>();
  wheel.radius = body.gear.radius;
  wheel.mass = load / 10;
  wheel.suspensionDistance = 0.32f;
  // Raises the collider above the hub by the part of the travel that restPosition leaves over,
  // 0.16 if that is a half.
  wheel.center = kUp * (wheel.suspensionDistance * (1 - wheel.restPosition));
  // Spring and damper follow from the load, so light and heavy tanks bounce at the same rate. A
  // load of 1000 gives a spring of about 114000 and a damper of about 11750. With a ratio below 1
  // the tank still rocks a little before it settles.
  wheel.spring = load * Square(kBounce);
  wheel.damper = 2 * kDampingRatio * load * kBounce;
  wheel.forwardFriction = {0.15f, 1.4f, 0.5f, 1.2f};
  wheel.sidewaysFriction = {0.15f, 1.1f, 0.4f, 1};

  // The model is a sibling of the collider, not its child, so it does not move with it by itself.
  // Both are returned so that the caller can keep them together.
  SceneObject& model = root.AddChild("Wheel Model", hub);
  AddModel(model, body.wheel);
  return {wheel, model};
}

void FeelForKerbs(AntiStuckSystem& feeler, const SprungWheel& wheel, const RunningGear& gear) {
  feeler.enable = true;
  feeler.wheelModel = wheel.model;
  feeler.wheelWidth = gear.width;
  // All the way round, so that it climbs in reverse too.
  feeler.raysMaxAngle = 360;
  feeler.raysNumber = 12;
}

}  // namespace content::tanks
