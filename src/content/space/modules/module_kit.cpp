/*
 * Turns plain design records into working modules by adding components to an object. Weapons
 * follow one path: a trigger first, then a firing unit for each muzzle or beam, then the weapon,
 * whose FillFromHierarchy gathers what is already there, and last its supply. This makes the order
 * of the calls matter. Looks and sounds hang on the signals of the units, and a design may bring
 * its own maker to put a special class in place of the standard one.
 */
#include "content/space/modules/module_kit.h"

#include <map>

#include "combat/damage/damageable.h"
#include "combat/damage/energy_shield_controller.h"
#include "combat/damage/health_recharger.h"
#include "combat/projectiles/projectile.h"
#include "combat/targeting/target_locker.h"
#include "combat/units/beam_hit_effect_controller.h"
#include "combat/units/beam_weapon_unit.h"
#include "combat/units/projectile_weapon_unit.h"
#include "combat/utilities/presentation.h"
#include "combat/weapons/gun_weapon.h"
#include "combat/weapons/missile_weapon.h"
#include "content/kit/effects.h"
#include "content/kit/icons.h"
#include "content/kit/materials.h"
#include "content/kit/synth.h"
#include "content/space/effects/combat_sounds.h"
#include "content/space/effects/energy.h"
#include "content/space/effects/explosions.h"
#include "engine/render/lines.h"

namespace content::space {
namespace {

using Mode = Triggerable::TriggerMode;

// The same index that the missile pad of the touch controls pulls.
constexpr int kLauncherTrigger = 1;

// Without a maker the plain base class is added. A maker can add a derived class instead, and the
// rest of the setup treats it as the base.
template <class Base>
Base& Make(SceneObject& object, const Maker<Base>& maker) {
  return maker ? maker(object) : object.Add<Base>();
}

// The label is the key, so two shells with one label would share a mesh.
Asset<Mesh> MeshOf(const ModuleShell& shell) { return SharedMesh("Module " + shell.label, shell.model); }

Asset<Sprite> PortraitOf(const ModuleShell& shell) {
  // Portraits are kept by label. Looking one up creates an empty entry, which is then filled, and
  // references into a std::map stay good as it grows. The shell is copied into the lambda, so
  // drawing doesn't depend on the caller's record.
  static std::map<std::string, Asset<Sprite>> portraits;
  Asset<Sprite>& portrait = portraits[shell.label];
  if (!portrait) portrait = Portrait(shell.label, [shell] { return MeshOf(shell); }, {22, 235, 0});
  return portrait;
}

Triggerable& AddTrigger(SceneObject& object, const TriggerDesign& design) {
  auto& trigger = object.Add<Triggerable>();
  trigger.triggerMode = design.mode;
  trigger.actionInterval = design.interval;
  trigger.burstSize = design.burstSize;
  trigger.repeatBurst = true;
  return trigger;
}

// A supply without a resource adds nothing, so the weapon fires for free. Otherwise the container
// starts full, and the cost is negated because a handler adds its amount: a cost of 5 changes the
// store by -5. With no recharge, as for ammunition, the store is refilled in one go after the
// pause.
void AddSupply(Weapon& weapon, const Supply& supply, bool perSecond = false) {
  if (!supply.resource) return;
  auto& container = weapon.Object().Add<ResourceContainer>();
  container.resourceType = supply.resource;
  container.capacity = container.startAmount = supply.capacity;
  container.changeRate = supply.recharge;
  container.emptiedPause = supply.emptyPause;
  container.fillToCapacityAfterEmptiedPause = supply.recharge == 0;
  // Without a pause to trigger, emptying a low container would only keep it from ever holding enough for a shot.
  weapon.resourceHandlers = {{container, -supply.cost, perSecond, supply.emptyPause > 0}};
}

// Call this after Load, which creates the spawn point that the flash hangs from. Its particles are
// kept in local space, so they move along with the muzzle.
void AddMuzzleFlash(ProjectileWeaponUnit& unit, Color color, float size) {
  ParticleSystem& flash = AddParticles(*unit.spawnPoint, "Flash",
                                       {.playsWhenEnabled = false,
                                        .lifetime = 0.07f,
                                        .speed = 4,
                                        .size = {size * 0.8f, size * 1.2f},
                                        .color = color,
                                        .inWorldSpace = false},
                                       materials::Flare());
  unit.onProjectileLaunched.Listen(flash, [&flash] { flash.Emit(1); });
}

// The projectile must carry a Projectile component. Units of one weapon share the sound source
// that is passed in.
void Load(ProjectileWeaponUnit& unit, Vec3 muzzle, SceneObject& projectile, SoundSource& sound) {
  unit.spawnPoint = unit.Object().AddChild("Muzzle", muzzle);
  unit.projectilePrefab = projectile.Get<Projectile>();
  unit.usePoolManager = true;
  unit.onProjectileLaunched.Listen(sound, [&sound] { sound.PlayOneShot(sound.clip); });
}

SoundSource& AddCockpitSound(SceneObject& object, Asset<SoundClip> clip) {
  SoundSource& sound = AddSound(object, std::move(clip));
  sound.positional = false;
  return sound;
}

// Only the player's own launcher is heard to lock.
void AddLockSounds(Module& owner, TargetLocker& locker) {
  SceneObject& speaker = locker.Object().AddChild("Lock Speaker");
  // The speaker starts inactive, so nothing is heard until the module is reported as the player's.
  speaker.SetActive(false);
  auto& sounds = speaker.Add<TargetLockerSoundEffectsController>();
  sounds.lockingAudioSource = AddCockpitSound(speaker, combat_sounds::Locking());
  sounds.lockingAudioSource->loops = true;
  sounds.lockedAudioSource = AddCockpitSound(speaker, combat_sounds::Locked());
  // One handler serves the three signals and reads the state from the locker.
  for (Signal<>* change : {&locker.onNoLock, &locker.onLocking, &locker.onLocked})
    change->Listen(sounds, [&sounds, &locker] { sounds.OnLockStateChanged(locker.State()); });

  owner.onOwnedByPlayer.Listen(speaker, [&speaker] { speaker.SetActive(true); });
  for (Signal<>* change : {&owner.onOwnedByAI, &owner.onNoOwner})
    change->Listen(speaker, [&speaker] { speaker.SetActive(false); });
}

// The two children must exist before FillFromHierarchy, since the beam's line and hit effect are
// dereferenced right after it.
void AddBeamLooks(BeamWeaponUnit& beam, const BeamDesign& design) {
  SceneObject& object = beam.Object();
  BuildBeamLine(object.AddChild("Beam", design.muzzle));
  BuildBeamHitEffect(object.AddChild("HitEffect"));
  beam.FillFromHierarchy();
  beam.hitEffect->Object().SetLocalScale(Vec3(design.width));
  beam.hitEffect->Get<EffectsColorManager>()->effectsColor = design.color;

  LineRenderer& line = *beam.lineRenderer;
  line.width = design.width;
  line.Set(kColor, design.color);
  // The line is hidden until the beam first starts.
  line.SetEnabled(false);
  beam.onBeamStarted.Listen(line, [&line] { line.SetEnabled(true); });
  beam.onBeamStopped.Listen(line, [&line] { line.SetEnabled(false); });

  beam.beamStartedAudio = AddFarSound(object, combat_sounds::BeamIgnite());
  beam.beamStoppedAudio = AddFarSound(object, combat_sounds::BeamFade());
  // Its hum winds up and down with it.
  SceneObject& hum = object.AddChild("Hum");
  beam.beamActiveAudio = AddFarSound(hum, combat_sounds::BeamHum());
  // The hum has its own object so that the pitch control is kept apart from the ignite and fade
  // sounds.
  auto& winding = hum.Add<AudioController>();
  winding.minPitch = 0.5f;
  beam.onBeamLevelSet.Listen(winding, &AudioController::SetPitchAmount);
}

}  // namespace

// The label also serves as the module's ID. The portrait comes first in the sprites and the HUD
// icon second, and the portrait is made even when the model itself isn't shown.
Module& AddModuleShell(SceneObject& object, const ModuleShell& shell) {
  if (shell.showsModel) AddModel(object, MeshOf(shell));
  auto& added = object.Add<Module>();
  added.label = added.m_ID = shell.label;
  added.description = shell.description;
  added.moduleType = shell.type;
  added.sprites = {PortraitOf(shell), shell.hudIcon};
  return added;
}

// The trigger and the units go on before the GunWeapon, which gathers them. With two or more
// muzzles they fire in turn, not all at once.
GunWeapon& AddGun(SceneObject& object, const GunDesign& design) {
  AddTrigger(object, design.trigger);
  SoundSource& sound = AddFarSound(object, design.sound ? design.sound : combat_sounds::Pulse(), 25);
  for (const Vec3& muzzle : design.muzzles) {
    ProjectileWeaponUnit& unit = Make(object, design.makeUnit);
    Load(unit, muzzle, Bolt(design.bolt), sound);
    // A bolt of radius 0.1 gets a flash size of 0.9, which varies from 0.72 to 1.08.
    AddMuzzleFlash(unit, design.bolt.color, design.bolt.radius * 9);
  }
  auto& gun = object.Add<GunWeapon>();
  gun.FillFromHierarchy();
  if (design.muzzles.size() > 1) gun.multiWeaponFiringMode = MultiWeaponFiringMode::Sequential;
  AddSupply(gun, design.supply);
  return gun;
}

GunWeapon& AddBeam(SceneObject& object, const BeamDesign& design) {
  constexpr float kPulseSpacing = 2.5f;  // times the length of a pulse
  const bool pulsed = design.pulse > 0;
  // A pulse of 0.2 seconds repeats every 0.5, which leaves 0.3 dark in between. A design with no
  // pulse gets an on-off trigger and an interval of 0.
  AddTrigger(object, {pulsed ? Mode::Automatic : Mode::OnOff, design.pulse * kPulseSpacing});
  BeamWeaponUnit& beam = Make(object, design.makeUnit);
  beam.range = design.range;
  beam.hitMask = kShotLayers;
  beam.healthModifier = ShotDamage(damage_types::Energy(), design.hullDamage, design.shieldDamage);
  beam.isPulsed = pulsed;
  beam.pulseDuration = design.pulse;
  // The pulse begins at 0.6 of full strength, is full from a tenth to six tenths of its length,
  // and then fades to nothing.
  beam.pulseCurve = {{0, 0.6f}, {0.1f, 1}, {0.6f, 1}, {1, 0}};
  AddBeamLooks(beam, design);
  auto& gun = object.Add<GunWeapon>();
  gun.FillFromHierarchy();
  // A steady beam is charged by the second, a pulsed one by the shot.
  AddSupply(gun, design.supply, !pulsed);
  return gun;
}

// Add the module shell first if the lock is to be heard: without a Module on the object, the
// launcher works but gets no lock sounds.
MissileWeapon& AddLauncher(SceneObject& object, const LauncherDesign& design) {
  Triggerable& trigger = AddTrigger(object, design.trigger);
  trigger.defaultTriggerIndex = kLauncherTrigger;
  trigger.burstInterval = 1.5f;
  SoundSource& sound = AddFarSound(object, combat_sounds::Launch());
  for (const Vec3& tube : design.tubes) {
    auto& unit = object.Add<ProjectileWeaponUnit>();
    Load(unit, tube, GuidedMissile(design.missile), sound);
    // Missiles start with the ship's own speed added, so a fast ship doesn't run into them.
    unit.addLauncherVelocityToProjectile = true;
    AddMuzzleFlash(unit, palette::kFlame, 2);
  }
  auto& launcher = object.Add<MissileWeapon>();
  launcher.FillFromHierarchy();
  launcher.multiWeaponFiringMode = MultiWeaponFiringMode::Sequential;
  AddSupply(launcher, design.supply);

  TargetLocker& locker = *launcher.targetLocker;
  locker.lockingTime = design.lockingTime;
  locker.lockingAngle = 22;
  locker.lockingRange = 1100;
  if (const Ref<Module> owner = object.Get<Module>()) AddLockSounds(*owner, locker);
  return launcher;
}

// The Damageable goes on first, because the recharger is filled from the hierarchy. Two waits
// apply: `pause` holds back recharging after damage, and `downTime` delays the return of a shield
// that has been brought down.
Damageable& AddShieldGenerator(SceneObject& object, const ShieldDesign& design) {
  Damageable& charge = Make(object, design.makeDamageable);
  charge.healthType = health_types::Shield();
  charge.SetHealthCapacity(design.capacity);
  charge.startingHealth = design.capacity;

  auto& recharger = object.Add<HealthRecharger>();
  recharger.FillFromHierarchy();
  recharger.healthRechargeRate = design.recharge;
  recharger.damageRechargePause = design.pause;
  recharger.restoreDelay = design.downTime;

  auto& ripples = object.Add<TRNEnergyShieldController>();
  ripples.damageable = charge;
  // Ripples come from the damage reported by the Damageable, so a collision isn't counted on top
  // of it.
  ripples.detectCollisions = false;
  ripples.healthBasedColor = {{0, palette::kMagenta}, {0.45f, palette::kLilac}, {1, palette::kPlasma}};
  ripples.damageBasedEffectStrength = false;
  ripples.hitAnimatedRimGlowAmount = 4;
  ripples.effectFadeTime = 2.5f;
  ripples.mergeEffectDistance = 0.4f;
  ripples.overrideEffectThreshold = 0.5f;

  // A beam damages it on every frame, which must not be heard as a stutter.
  SoundSource& hit = AddFarSound(object, combat_sounds::ShieldHit(), 25);
  charge.onDamaged.Listen(hit, [&hit] {
    if (!hit.IsPlaying()) hit.Play();
  });
  // This source is separate from the hit sound, so the collapse is heard even while a hit is still
  // playing.
  charge.onDestroyed.Listen(AddFarSound(object, combat_sounds::ShieldDown()), &SoundSource::Play);
  return charge;
}

}  // namespace content::space
