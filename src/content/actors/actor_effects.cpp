/*
 * Builds the particle, sound and beam effects that actors wear, and the prototypes for bullets and
 * for an explosion. Effects fitted to a body take their size from the puppet's bulk and hang from
 * the hips or the root. Steam, death, laser and boom are built in full and then left inactive.
 * Where their sounds are marked to play when enabled, switching the object on sets off sight and
 * sound together. The two prototypes are made under a name, and the builder behind it fills an
 * object with the parts.
 */
#include "content/actors/actor_effects.h"

#include "content/actors/actor_graph.h"
#include "content/actors/actor_voices.h"
#include "content/actors/puppets/motions.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "engine/render/lines.h"
#include "sandbox/actors/shooter_actor.h"
#include "sandbox/actors/stalker.h"

namespace content::actors {
namespace {

using Shape = ParticleSettings::Shape;

// The mean of the three half-sizes: extents of 0.5, 1 and 0.3 give 0.6. One number is enough to
// scale a cloud, whatever the body's proportions.
float SizeOf(const Puppet& puppet) {
  const Vec3 extents = puppet.Bulk().extents;
  return (extents.x + extents.y + extents.z) / 3;
}

// At the middle of the body, wherever the hips go.
SceneObject& AddAtHeart(SceneObject& hips, std::string name, const Puppet& puppet) {
  // With a chest, the heart lies one half-height of the hips' core above the hips. Without one,
  // the centre of that core serves.
  return hips.AddChild(std::move(name),
                       puppet.Has(Limb::Chest) ? kUp * puppet.Hips().core.extents.y : puppet.Hips().core.center);
}

// Shared by the virus cloud and the auras. Only the sphere grows with the body; the particles keep
// their own size. Each fades in from nothing and out again, so none pops into view. They live
// about a second, so a rate of 16 keeps some 17 in the air.
ParticleSettings Rising(float size, float rate, Color color) {
  return {.loops = true,
          .rate = rate,
          .shape = Shape::Sphere,
          .radius = size * 1.2f,
          .lifetime = {0.8f, 1.3f},
          .speed = {0.1f, 0.3f},
          .size = {0.1f, 0.22f},
          .spin = {-90, 90},
          .color = color,
          .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.7f, 0.9f}, {1, 0}},
          .drift = kUp * 1.1f};
}

// Thirty particles a second that live for 0.1 s leave about three on top of each other, and their
// varying sizes make the glow flicker. They are not in world space, so the glow stays with a
// parent that moves.
ParticleSystem& AddGlow(SceneObject& parent, float size, Color color) {
  return AddParticles(parent, "Glow",
                      {.loops = true,
                       .rate = 30,
                       .lifetime = 0.1f,
                       .speed = 0,
                       .size = {size * 0.7f, size},
                       .color = color,
                       .inWorldSpace = false},
                      materials::Flare());
}

// A glow with sparks around it, used at both ends of the laser's beam.
SceneObject& AddSizzle(SceneObject& parent, std::string name, float size, Color color) {
  SceneObject& sizzle = parent.AddChild(std::move(name));
  AddGlow(sizzle, size * 1.6f, color);
  // Held by reference, since the lines below change the settings of the system itself. It then
  // repeats, with three sparks at the start of every round.
  ParticleSettings& sparks = AddSparks(sizzle, size, color).settings;
  sparks.loops = true;
  sparks.bursts = {{0, 3}};
  return sizzle;
}

void BuildBullet(SceneObject& root, const std::string& name, Color color) {
  ToiletBullet& bullet = root.Add<ToiletBullet>();
  // The colour goes into the mesh, and the mesh is shared by name, so bullets of different colours
  // need different names. Bullet() sees to that by naming them after the shooter's kind.
  const auto ball = [color] { return Blob({0.17f, 0.17f, 0.22f}, Lerp(color, kSnow, 0.35f), 8); };
  AddModel(root, SharedMesh(name, ball), materials::Glow());
  // Emitted by distance and not by time: six to the metre is one every 17 cm or so. At 0.45 or
  // more across they overlap into an unbroken trail at any speed.
  AddParticles(root, "Trail",
               {.loops = true,
                .ratePerMetre = 6,
                .shape = Shape::Sphere,
                .lifetime = 0.25f,
                .speed = 0.4f,
                .size = {0.45f, 0.6f},
                .color = color,
                .sizeOverLife = {{0, 1}, {1, 0}}},
               materials::Blaze());
  AddSound(root, BulletLaunch()).playsWhenEnabled = true;

  SceneObject& boom = root.AddChild("Boom");
  AddParticles(boom, "Splash",
               {.duration = 0.1f,
                .bursts = {{0, 16}},
                .shape = Shape::Sphere,
                .lifetime = {0.2f, 0.3f},
                .speed = {2, 6},
                .size = {0.6f, 1},
                .color = color,
                .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0}},
                .drag = 5},
               materials::Blaze());
  AddSound(boom, BulletBurst()).playsWhenEnabled = true;
  // Inactive from the start, or the splash and its sound would go off together with the launch.
  boom.SetActive(false);
  bullet.boomFx = boom;
}

}  // namespace

SceneObject& AddFire(SceneObject& hips, const Puppet& puppet) {
  SceneObject& fire = AddAtHeart(hips, "Fire", puppet);
  // Comes before the flames because the steam has to be the first child. Its hiss sits on the
  // steam's own object, and so waits until that is switched on.
  SceneObject& steam = AddSteamPuff(fire, SizeOf(puppet) * 1.3f).Object();
  AddSound(steam, sounds::Hiss()).playsWhenEnabled = true;
  steam.SetActive(false);
  AddFlames(fire, SizeOf(puppet) * 1.25f);
  // On the fire object itself, because the actor's builder looks there for the sound source of the
  // fire.
  AddLoop(fire, sounds::FireLoop(), 0);
  return fire;
}

SceneObject& AddVirusCloud(SceneObject& hips, const Puppet& puppet) {
  SceneObject& cloud = AddAtHeart(hips, "Virus", puppet);
  ParticleSettings spores = Rising(SizeOf(puppet), 16, kMagenta.WithAlpha(0.85f));
  spores.size = {0.25f, 0.5f};
  AddParticles(cloud, "Spores", std::move(spores), materials::Puff());
  return cloud;
}

// None adds nothing. After that, whatever is not Fire gets the bubbles, so a further element would
// need a case of its own here.
void AddElementAura(SceneObject& hips, const Puppet& puppet, Element element) {
  if (element == Element::None) return;
  const bool fiery = element == Element::Fire;
  AddParticles(AddAtHeart(hips, "Aura", puppet), fiery ? "Embers" : "Bubbles",
               Rising(SizeOf(puppet), 8, fiery ? kFlame : kIce), fiery ? materials::Blaze() : materials::Puff());
}

SceneObject& AddDeathEffects(SceneObject& root, const Puppet& puppet, Asset<SoundClip> cry, bool vanishes) {
  const float size = SizeOf(puppet);
  // A child of the root and not of the hips, so the death animation does not carry it along.
  SceneObject& effects = root.AddChild("Death", puppet.Bulk().center);
  AddSound(effects, std::move(cry)).playsWhenEnabled = true;
  AddParticles(effects, "Stars",
               {.duration = 0.1f,
                .bursts = {{0, 12}},
                .shape = Shape::Sphere,
                .radius = size * 0.5f,
                .lifetime = {0.45f, 0.7f},
                .speed = {3, 5},
                .size = {0.16f, 0.26f},
                .spin = {-400, 400},
                .color = kSignalYellow,
                .sizeOverLife = {{0, 1}, {0.7f, 1}, {1, 0}},
                .gravity = 0.6f,
                .drag = 2},
               materials::Chip());
  if (vanishes) {
    ParticleSystem& puff = AddDustPuff(effects, size * 1.5f, kSnow);
    // The root is at the feet, so with the bulk's centre at 1 m the puff starts 0.4 m above the
    // ground, turned to face up.
    puff.Object().SetLocalPose(kDown * puppet.Bulk().center.y * 0.6f, LookRotation(kUp));
    // The burst waits for the moment in the death clip when the figure starts to shrink, which is
    // given as a share of the dying time. The system must run for that whole time, or it would end
    // before its burst is due.
    puff.settings.duration = kMonsterDieTime;
    puff.settings.bursts = {{kMonsterDieTime * motions::kShrinkStart, 12}};
  }
  effects.SetActive(false);
  return effects;
}

void AddLaser(Stalker& stalker, SceneObject& muzzle, Color color) {
  constexpr float kParkedAhead = 4;
  SceneObject& root = stalker.Object();
  SceneObject& laser = root.AddChild("Laser");
  LineRenderer& beam = laser.Add<LineRenderer>();
  beam.materials = {materials::Streak()};
  beam.width = 0.22f;
  beam.colorAlong = {{0, Lerp(color, kSnow, 0.3f)}, {1, color}};
  AddLoop(laser, LaserHum());

  stalker.laser = beam;
  stalker.laserStart = muzzle;
  stalker.sparks = AddSizzle(laser, "Source", 0.4f, color);
  stalker.hitEffect = AddSizzle(laser, "Burn", 0.7f, color);
  // A child of the root and not of the laser, so it stays active while the beam is off. The aim
  // rig has a point in front of the figure from the start.
  stalker.aimController = root.AddChild("Aim", kForward * kParkedAhead);
  laser.SetActive(false);
}

SceneObject& Bullet(const ActorDesign& shooter) {
  const std::string name = fmt::format("{} Bullet", NameOf(shooter.type));
  // Name and colour are captured by value, so the builder keeps no reference to the design.
  return Prototype(name, [name, color = shooter.shot](SceneObject& root) { BuildBullet(root, name, color); });
}

SceneObject& EnemyExplosion() {
  return Prototype("EnemyExplosion", [](SceneObject& root) {
    SceneObject& blast = AddExplosion(root, 1.6f);
    // Lifts the blast, and the scrap that hangs from it, one metre above the origin.
    blast.SetLocalPosition(kUp);
    AddParticles(blast, "Scrap",
                 {.duration = 0.1f,
                  .bursts = {{0, 18}},
                  .shape = Shape::Sphere,
                  .lifetime = {0.8f, 1.3f},
                  .speed = {4, 9},
                  .size = {0.15f, 0.35f},
                  .spin = {-500, 500},
                  .color = kSlate,
                  .gravity = 1},
                 materials::Chip());
  });
}

}  // namespace content::actors
