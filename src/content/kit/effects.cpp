/*
 * Holds the recipes for dust, sparks, fire, smoke and explosions, and for the sun. Private
 * functions turn a size, and sometimes a colour, into particle settings; the public ones may
 * adjust these and hand them to AddParticles with a material, and it puts every system on a child
 * object of its own. An explosion is several such systems and a sound under one parent, so it can
 * be handled as a single object.
 */
#include "content/kit/effects.h"

#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "engine/render/light.h"

namespace content {
namespace {

using Shape = ParticleSettings::Shape;

// Scales both ends of a range. Recipes use it for speeds and sizes but leave lifetimes alone, so a
// larger effect covers more ground in the same time: at size 2, a speed of 1.5 to 3.5 becomes 3 to
// 7.
Spread Times(Spread spread, float factor) { return {spread.min * factor, spread.max * factor}; }

// Swells quickly, then goes on growing slowly.
Curve Billowing() { return {{0, 0.35f}, {0.2f, 0.75f}, {1, 1.2f}}; }

Gradient FadingFrom(float opacity) {
  return {{0, kWhite.WithAlpha(opacity)}, {0.4f, kWhite.WithAlpha(opacity * 0.75f)}, {1, kWhite.WithAlpha(0)}};
}

// The colour darkens first and the opacity drops late, so fire seems to cool before it vanishes.
Gradient Cooling() {
  return {{0, palette::kLemon},
          {0.22f, palette::kSignalYellow},
          {0.5f, palette::kFlame},
          {0.8f, palette::kCherry.WithAlpha(0.85f)},
          {1, palette::kWine.WithAlpha(0)}};
}

// The strong drag soon stops the outward burst, after which the upward drift carries the dust.
ParticleSettings Puff(float size, Color color) {
  return {.duration = 0.1f,
          .bursts = {{0, {6, 8}}},
          .radius = size * 0.2f,
          .coneAngle = 70,
          .lifetime = {0.5f, 0.9f},
          .speed = Times({1.5f, 3.5f}, size),
          .size = Times({0.7f, 1.1f}, size),
          .spin = {-60, 60},
          .color = color,
          .sizeOverLife = Billowing(),
          .colorOverLife = FadingFrom(0.8f),
          .drag = 4,
          .drift = kUp * (size * 0.3f)};
}

ParticleSettings Sparks(float size, Color color) {
  return {.duration = 0.1f,
          .bursts = {{0, {10, 14}}},
          .coneAngle = 65,
          .lifetime = {0.2f, 0.5f},
          .speed = Times({3, 8}, size),
          .size = Times({0.05f, 0.1f}, size),
          .color = color,
          .sizeOverLife = {{0, 1}, {0.6f, 0.8f}, {1, 0}},
          .gravity = 0.7f,
          .drag = 3,
          .stretch = 0.06f};
}

// A single particle that stands still for 0.2 seconds and is four times the nominal size, so it
// outshines the fireball only at the very start.
ParticleSettings Flash(float size) {
  return {.duration = 0.1f,
          .bursts = {{0, 1}},
          .lifetime = 0.2f,
          .speed = 0,
          .size = size * 4,
          .color = palette::kSpark,
          .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 1}},
          .colorOverLife = FadingFrom(1)};
}

ParticleSettings Fireball(float size) {
  return {.duration = 0.1f,
          .bursts = {{0, 9}, {0.06f, 6}, {0.13f, 4}},
          .shape = Shape::Sphere,
          .radius = size * 0.25f,
          .lifetime = {0.3f, 0.7f},
          .speed = Times({1.5f, 4}, size),
          .size = Times({0.7f, 1.1f}, size),
          .spin = {-90, 90},
          .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.6f, 0.9f}, {1, 0.3f}},
          .colorOverLife = Cooling(),
          .drag = 6,
          .drift = kUp * (size * 0.7f)};
}

// The burst waits 0.15 seconds and the smoke fades in from nothing, so the fire is seen first.
// With a life of at least 1.4 seconds against the fireball's 0.7 at most, the smoke is what
// remains.
ParticleSettings BlastSmoke(float size) {
  return {.duration = 0.3f,
          .bursts = {{0.15f, 10}},
          .shape = Shape::Sphere,
          .radius = size * 0.5f,
          .lifetime = {1.4f, 2.4f},
          .speed = Times({0.6f, 1.6f}, size),
          .size = Times({0.8f, 1.2f}, size),
          .spin = {-30, 30},
          .color = palette::kSlate,
          .sizeOverLife = Billowing(),
          .colorOverLife = {{0, kWhite.WithAlpha(0)},
                            {0.2f, kWhite.WithAlpha(0.8f)},
                            {1, kWhite.Shaded(1.6f).WithAlpha(0)}},
          .drag = 2.5f,
          .drift = kUp * (size * 0.6f)};
}

}  // namespace

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings,
                             Asset<Material> material) {
  SceneObject& child = parent.AddChild(std::move(name));
  // Takes over the parent's layer, so that an effect on a view model, for example, stays on the
  // view model's layer. Change the parent's layer before adding effects, since it is read only
  // once.
  child.SetLayer(parent.Layer());
  return child.Add<ParticleSystem>(std::move(settings), std::move(material));
}

ParticleSystem& AddSparks(SceneObject& parent, float size, Color color) {
  return AddParticles(parent, "Sparks", Sparks(size, color), materials::Blaze());
}

ParticleSystem& AddDustPuff(SceneObject& parent, float size, Color color) {
  return AddParticles(parent, "Dust", Puff(size, color), materials::Puff());
}

ParticleSystem& AddSteamPuff(SceneObject& parent, float size) {
  // Starts from a dust puff and changes what makes it steam: it lives longer, is thinner, and
  // drifts up at 1.4 times the size instead of 0.3.
  ParticleSettings steam = Puff(size, palette::kSnow);
  steam.lifetime = {0.8f, 1.4f};
  steam.colorOverLife = FadingFrom(0.6f);
  steam.drift = kUp * (size * 1.4f);
  return AddParticles(parent, "Steam", std::move(steam), materials::Puff());
}

// With 34 particles a second that live about 0.68 seconds on average, some 23 burn at once. They
// shrink to 0.12 of their size as they rise, which gives the flame its point; the negative gravity
// adds to the upward drift.
ParticleSystem& AddFlames(SceneObject& parent, float size) {
  return AddParticles(parent, "Flames",
                      {.loops = true,
                       .rate = 34,
                       .shape = Shape::Sphere,
                       .radius = size * 0.55f,
                       .lifetime = {0.5f, 0.85f},
                       .speed = Times({0, 0.3f}, size),
                       .size = Times({1.3f, 2.1f}, size),
                       .sizeOverLife = {{0, 0.5f}, {0.2f, 1}, {1, 0.12f}},
                       .colorOverLife = {{0, palette::kLemon},
                                         {0.3f, palette::kSignalYellow},
                                         {0.7f, palette::kTangerine},
                                         {1, palette::kFlame.WithAlpha(0)}},
                       .gravity = -0.3f * size,
                       .drift = kUp * (size * 1.6f)},
                      materials::Tongue());
}

// Each puff begins and ends transparent, so none pops in or out of the endless loop. The drift
// leans a little sideways, and the constant 0.6 keeps small smoke rising: at size 0.5 the factor
// is 1.1, not 0.5.
ParticleSystem& AddSmoke(SceneObject& parent, float size, Color color) {
  return AddParticles(
      parent, "Smoke",
      {.loops = true,
       .rate = 7,
       .shape = Shape::Sphere,
       .radius = size * 0.3f,
       .lifetime = {1.8f, 2.8f},
       .speed = Times({0.1f, 0.35f}, size),
       .size = Times({1.3f, 2}, size),
       .spin = {-35, 35},
       .color = color,
       .sizeOverLife = Billowing(),
       .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.15f, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}},
       .drift = Vec3(0.2f, 1, 0.1f) * (0.6f + size)},
      materials::Puff());
}

SceneObject& AddExplosion(SceneObject& parent, float size) {
  SceneObject& explosion = parent.AddChild("Explosion");
  explosion.SetLayer(parent.Layer());
  // The negative bias here and the positive one on the flash sort them to opposite sides of the
  // fireball, which keeps its default. Both grow with the size, as the clouds do.
  AddParticles(explosion, "Smoke", BlastSmoke(size), materials::Puff()).sortBias = -size;
  AddParticles(explosion, "Fireball", Fireball(size), materials::Blaze());
  AddParticles(explosion, "Flash", Flash(size), materials::Flare()).sortBias = size;

  // Edits the live system through a reference. Compared with plain sparks, these fly in all
  // directions, are more numerous and finer, and last longer; speed, gravity and drag stay as they
  // were.
  ParticleSettings& sparks = AddSparks(explosion, size).settings;
  sparks.shape = Shape::Sphere;
  sparks.bursts = {{0, 28}};
  sparks.lifetime = {0.5f, 1};
  sparks.size = Times({0.03f, 0.06f}, size);

  SoundSource& bang = AddSound(explosion, sounds::Explosion());
  bang.playsWhenEnabled = true;
  // The size can only widen the sound's own range, never narrow it. At size 2 the distances become
  // at least 10 and 120, while a tiny blast keeps the sound's defaults where these are larger.
  bang.minDistance = std::max(bang.minDistance, size * 5);
  bang.maxDistance = std::max(bang.maxDistance, size * 60);
  return explosion;
}

SceneObject& AddDaylight(Scene& scene) {
  // From behind the left shoulder of someone who faces +Z, so that what they look at is lit and still has a shady side.
  SceneObject& sun = scene.Add("Sun", {}, {48, 40, 0});
  sun.Add<Light>(Light::Kind::Sun).color = palette::kSunlight;
  sun.Add<Atmosphere>();
  return sun;
}

}  // namespace content
