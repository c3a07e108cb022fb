/*
 * Builds the templates for impacts, explosions and warhead blasts from small steps that add
 * particles, light, sound and damage to one object. A warhead blast is an ordinary explosion with
 * a trigger sphere and a fuse on top, so its looks and its damage run side by side. The fuse and
 * the impact sound start when the object is enabled, and a lifetime switches the object off again,
 * so copies can be reused. Templates are told apart by name, so shots that differ in colour, size
 * or damage need names that differ.
 */
#include "content/space/effects/explosions.h"

#include "combat/damage/area_effects.h"
#include "combat/effects/effects_color_manager.h"
#include "combat/effects/material_effects.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/rumble/add_rumble.h"
#include "combat/utilities/timer.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/space/effects/combat_sounds.h"
#include "content/space/modules/identities.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"

namespace content::space {
namespace {

// Call this after the particle systems have been added, as it corrects those it finds among the
// children. The lifetime has to outlast the particles: an explosion's wreckage is thrown at the
// start and lives for up to 2.6 seconds, which fits within its 3.
void MakePooledEffect(SceneObject& effect, float seconds) {
  effect.Add<DeactivateAfterLifetime>().lifeTime = seconds;
  effect.Add<FloatingOriginObject>();
  // Nothing falls or rises here.
  for (ParticleSystem& particles : Alive(effect.GetAllInChildren<ParticleSystem>())) {
    particles.settings.gravity = 0;
    particles.settings.drift = kZero;
  }
}

// A moment of light on whatever is near, and a glow that swells and fades in the same hue.
void AddGlare(SceneObject& effect, float size) {
  auto& animator = effect.Add<LightAnimator>();
  animator.m_Light = effect.Add<Light>();
  animator.m_Light->color = palette::kFlame;
  animator.m_Light->range = size * 7;
  animator.maxIntensity = 3;
  animator.animationLength = 0.7f;
  animator.intensityCurve = {{0, 1}, {1, 0}};

  // The afterglow is a single particle whose own colours are white, so its hue comes from this
  // manager. It grows from 2 to 5 times the size: for a size of 10, from 20 to 50.
  auto& colors = effect.Add<EffectsColorManager>();
  colors.effectsColor = palette::kFlame;
  colors.effectsRenderers = {AddParticles(effect, "Afterglow",
                                          {.bursts = {{0, 1}},
                                           .lifetime = 0.9f,
                                           .speed = 0,
                                           .size = size * 5,
                                           .sizeOverLife = {{0, 0.4f}, {1, 1}},
                                           .colorOverLife = {{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}}},
                                          materials::Flare())};
}

void BuildExplosion(SceneObject& effect, float size) {
  AddExplosion(effect, size);
  AddGlare(effect, size);
  AddParticles(effect, "Wreckage",
               {.duration = 0.1f,
                .bursts = {{0, 14}},
                .shape = ParticleSettings::Shape::Sphere,
                .radius = size * 0.2f,
                .lifetime = {1.4f, 2.6f},
                .speed = {size * 1.2f, size * 3.5f},
                .size = {size * 0.06f, size * 0.16f},
                .spin = {-400, 400},
                .sizeOverLife = {{0, 1}, {0.8f, 1}, {1, 0}},
                .colorOverLife = {{0, palette::kSpark}, {0.2f, palette::kFlame}, {0.5f, palette::kSteel}},
                .drag = 0.6f},
               materials::Chip());
  AddRumble& rumble = effect.Add<AddRumble>();
  // A size of 10 rumbles at 0.4, and sizes from 25 upwards at full strength.
  rumble.maxLevel = Clamp01(size / 25);
  rumble.duration = 0.6f;
  MakePooledEffect(effect, 3);
}

// It gathers its victims for one physics step and then strikes them all, once.
void AddWarhead(SceneObject& effect, float damage, float reach) {
  effect.SetLayer(layer::kProjectile);
  Collider& sphere = effect.Add<SphereCollider>(reach).SetTrigger();
  auto& area = effect.Add<HealthModifierAreaBased>();
  area.FillFromHierarchy();
  // Being detected must not hurt yet: the area collects what touches the sphere and waits for the
  // fuse to call Trigger.
  area.triggerOnDamageReceiverDetected = false;
  area.healthModifierSettings = {damage_types::Blast(), damage};
  area.maxEffectDistance = reach;
  // The curve is laid out in metres, not in fractions of the reach. With a reach of 40, damage is
  // full out to 20 and gone at 40.
  area.effectFalloffCurve = {{0, 1}, {reach / 2, 1}, {reach, 0}};

  Timer& fuse = effect.Add<Timer>();
  // Starting on enable arms the fuse anew each time a blast is taken out for reuse.
  fuse.startTimerOnEnable = true;
  fuse.duration = 0.03f;
  fuse.onTimerStarted.Listen(sphere, [&sphere] { sphere.SetEnabled(true); });
  fuse.onTimerFinished.Listen(area, &HealthModifierAreaBased::Trigger);
  // The sphere is needed just while the fuse burns. This is registered after the strike, so that
  // the area still has its victims when it is triggered.
  fuse.onTimerFinished.Listen(sphere, [&sphere] { sphere.SetEnabled(false); });
}

}  // namespace

SceneObject& ShotImpact(const std::string& shotName, Color color, float size) {
  return Prototype(shotName + " Impact", [=](SceneObject& effect) {
    AddSparks(effect, size, color);
    AddParticles(effect, "Flash",
                 {.duration = 0.1f,
                  .bursts = {{0, 1}},
                  .lifetime = 0.16f,
                  .speed = 0,
                  .size = size * 1.8f,
                  .color = color,
                  .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.2f}}},
                 materials::Flare())
        .sortBias = size;
    // An impact of size 3 plays at full volume within 24 metres and has its far limit at 480, so
    // heavier shots carry further.
    AddFarSound(effect, combat_sounds::Impact(), size * 8).playsWhenEnabled = true;
    // The flash is over after 0.16 seconds and the clip after 0.25, so 0.55 does not cut either
    // short.
    MakePooledEffect(effect, 0.55f);
  });
}

SceneObject& SpaceExplosion(float size) {
  return Prototype(fmt::format("Space Explosion {}", size), [=](SceneObject& effect) { BuildExplosion(effect, size); });
}

SceneObject& WarheadBlast(const std::string& missileName, float damage, float reach) {
  return Prototype(missileName + " Blast", [=](SceneObject& effect) {
    // The fireball is a quarter of the reach: a reach of 40 shows an explosion of size 10, and the
    // damage extends well past it.
    BuildExplosion(effect, reach / 4);
    AddWarhead(effect, damage, reach);
  });
}

// The far limit is 20 times the near one, so the default of 40 gives 800 metres.
SoundSource& AddFarSound(SceneObject& object, Asset<SoundClip> clip, float fullVolumeWithin) {
  SoundSource& sound = AddSound(object, std::move(clip));
  sound.minDistance = fullVolumeWithin;
  sound.maxDistance = fullVolumeWithin * 20;
  return sound;
}

}  // namespace content::space
