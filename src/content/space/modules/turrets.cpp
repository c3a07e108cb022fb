/*
 * Builds turrets that aim and fire by themselves, as modules for a turret mount. A design supplies
 * the look, the reach and a function that arms the head, and BuildTurret assembles the rest in a
 * fixed order: shell, gimbal, weapon, sights, turret, subsystem. The sights pick the nearest
 * target, the turret aims the gimbal and fires, and the subsystem gives it health apart from the
 * hull's, so that it can be knocked out and restored on its own. The order matters because
 * FillFromHierarchy can find only what has been added before it.
 */
#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/gimbals/gimbal_controller.h"
#include "combat/targeting/target_selector.h"
#include "combat/tracking/tracker.h"
#include "combat/utilities/spawners.h"
#include "combat/utilities/timer.h"
#include "combat/weapons/gun_weapon.h"
#include "combat/weapons/missile_weapon.h"
#include "combat/weapons/turret.h"
#include "content/space/effects/combat_sounds.h"
#include "content/space/effects/explosions.h"
#include "content/space/modules/module_kit.h"
#include "content/space/modules/module_looks.h"
#include "content/space/modules/modules.h"
#include "engine/physics/physics.h"

namespace content::space {
namespace {

namespace looks = module_looks;

// What differs from turret to turret. `arm` puts a weapon on the head it is given and returns it,
// and the type of that weapon decides which kind of turret BuildTurret adds.
struct TurretDesign {
  std::string label, description;
  Color trim;
  Model (*head)(Color trim);
  float reach;  // metres within which it takes targets
  std::function<Weapon&(SceneObject& head)> arm;
};

// Gives the head, which pitches.
SceneObject& AddGimbal(SceneObject& turret, const TurretDesign& design) {
  AddModel(turret, SharedMesh("Turret Base", looks::TurretBase));
  // The base stays still, the yoke swings on it, and the head is the yoke's child and tilts about
  // the trunnion. A weapon on the head therefore follows both turns.
  SceneObject& yoke = turret.AddChild("Yoke");
  AddModel(yoke, SharedMesh(design.label + " Yoke", [&] { return looks::TurretYoke(design.trim); }));
  SceneObject& head = yoke.AddChild("Head", looks::kTurretTrunnion);
  AddModel(head, SharedMesh(design.label + " Head", [&] { return design.head(design.trim); }));

  auto& gimbal = turret.Add<GimbalController>();
  gimbal.horizontalPivot = yoke;
  gimbal.verticalPivot = head;
  gimbal.minVerticalPivotAngle = -12;
  gimbal.maxVerticalPivotAngle = 88;
  gimbal.maxHorizontalAngularVelocity = gimbal.maxVerticalAngularVelocity = 2;
  gimbal.ValidateLimits();
  return head;
}

// A short-sighted radar of its own keeps it from firing at what it cannot reach, and it keeps turning to the nearest.
void AddSights(SceneObject& turret, float reach) {
  SceneObject& sights = turret.AddChild("Sights");
  auto& tracker = sights.Add<Tracker>();
  tracker.FillFromHierarchy();
  tracker.range = reach;
  auto& selector = sights.Add<TrackerTargetSelector>();
  selector.FillFromHierarchy();
  selector.specifySelectableTeams = true;
  selector.callSelectEventOnTarget = false;

  auto& review = sights.Add<Timer>();
  review.startTimerOnEnable = review.randomizedDuration = true;
  review.minRandomDuration = 2;
  // The timer stops when it finishes, so the handler starts it again after each choice. The random
  // duration keeps turrets that were switched on together from all choosing at the same moment.
  review.onTimerFinished.Listen(selector, [&] {
    selector.SelectNearest();
    review.StartTimer();
  });
}

// Needs the Module that AddModuleShell adds, and a turret whose gimbalController is already filled
// in, since the handlers reach the yoke through it.
void MakeSubsystem(SceneObject& object, Turret& turret, const std::string& label) {
  auto& health = object.Add<Damageable>();
  health.healthType = health_types::Systems();
  health.SetHealthCapacity(300);
  // At zero, the speed of a collision adds no damage, so a ship that scrapes something does not
  // lose its turrets to it.
  health.collisionRelativeVelocityToDamageFactor = 0;
  object.Add<SphereCollider>(2.6f, kUp * 1.6f);
  object.Add<DamageReceiver>().damageable = health;

  auto& trackable = object.Add<Trackable>();
  trackable.label = label;
  trackable.trackableType = trackable_types::Subsystem();
  trackable.isRootTrackable = false;
  trackable.variables = {
      LinkableVariable::Stored(kLabelKey, label),
      LinkableVariable::Linked(kHealthKey, LinkableVariableType::Float, health, "CurrentHealthFraction")};
  trackable.FillFromHierarchy();
  // The turret is carried by the ship, so its motion is that of the ship's Body. The trackable
  // takes that Body when the module gets a root, and lets go of it when the root is null.
  object.Get<Module>()->onSetRootTransform.Listen(
      trackable, [&trackable](Ref<SceneObject> ship) { trackable.m_Rigidbody = ship ? ship->Get<Body>() : nullptr; });

  auto& explosion = object.Add<ExplosionGenerator>();
  explosion.usePoolManager = true;
  explosion.explosionPrefab = SpaceExplosion(6);
  // Makes the handler for either state. `working` is copied because it ends with the call, while
  // the captured references name components and last as long as those do. Switching off hides the
  // yoke with the head and weapon but leaves the object itself active, so the base stays in place
  // and a later restore can bring back the rest.
  const auto setWorking = [&](bool working) {
    return [&, working] {
      turret.SetEnabled(working);
      turret.gimbalController->horizontalPivot->SetActive(working);
      trackable.SetActivation(working);
    };
  };
  health.onDestroyed.Listen(explosion, &ExplosionGenerator::Explode);
  health.onDestroyed.Listen(turret, setWorking(false));
  health.onRestored.Listen(turret, setWorking(true));
}

void BuildTurret(SceneObject& object, const TurretDesign& design) {
  // One still model of the whole turret, with its head tilted by 15 degrees. The parts that move
  // are built separately by AddGimbal.
  const auto whole = [design] {
    return Model{looks::TurretBase(), looks::TurretYoke(design.trim),
                 design.head(design.trim).Turned({-15, 0, 0}).At(looks::kTurretTrunnion)};
  };
  AddModuleShell(object, {design.label, design.description, module_types::Turret(), whole, looks::TurretIcon(), false});
  Weapon& weapon = design.arm(AddGimbal(object, design));
  // The turret pulls this trigger itself.
  weapon.triggerable->managedLocally = true;
  AddSights(object, design.reach);

  Turret* turret = nullptr;
  // A beam is no MissileWeapon, so it gets a GunTurret just as the bolt guns do. Missiles steer
  // after launch, so the battery points straight at its target instead of ahead of it.
  if (weapon.Is<MissileWeapon>()) {
    auto& battery = object.Add<MissileTurret>();
    battery.minFiringInterval = 4;
    battery.maxFiringInterval = 7;
    battery.leadTarget = false;
    turret = &battery;
  } else {
    turret = &object.Add<GunTurret>();
  }
  // Gimbal, weapon and sights are all in place by now, and MakeSubsystem relies on the references
  // that this fills in.
  turret->FillFromHierarchy();
  MakeSubsystem(object, *turret, design.label);
}

// The builder keeps its own copy of the design, because callers pass a temporary.
SceneObject& TurretModule(const TurretDesign& design) {
  return Prototype(design.label, [design](SceneObject& object) { BuildTurret(object, design); });
}

// Gives a function that fits TurretDesign::arm. It captures by value, since it runs after this
// call has returned.
std::function<Weapon&(SceneObject&)> TwinGuns(BoltDesign bolt, float interval, Asset<SoundClip> sound) {
  return [=](SceneObject& head) -> Weapon& {
    return AddGun(head, {.bolt = bolt,
                         .muzzles = {{-0.65f, 0, 5.3f}, {0.65f, 0, 5.3f}},
                         .trigger = {.interval = interval},
                         .sound = sound});
  };
}

}  // namespace

SceneObject& modules::TwinTurret() {
  return TurretModule(
      {"Twin Turret", "Two heavy barrels that find and lead their own targets.", palette::kCobalt, looks::TwinGunHead,
       900, TwinGuns({"Turret Bolt", palette::kSky, 18, 18, 650, 1100, 0.4f, 12}, 0.25f, combat_sounds::Pulse())});
}

SceneObject& modules::RaiderTurret() {
  return TurretModule(
      {"Raider Turret", "Slow red bolts. Keep turning and they miss.", palette::kCherry, looks::TwinGunHead, 800,
       TwinGuns({"Raider Turret Bolt", palette::kCoral, 10, 10, 380, 950, 0.45f, 10}, 0.4f, combat_sounds::Rasp())});
}

// The reach of 520 stays below the beam's range of 560, so a target is still within the beam when
// it is picked near the edge.
SceneObject& modules::BeamTurret() {
  return TurretModule({"Beam Turret", "Burns whatever strays close.", palette::kMint, looks::BeamHead, 520,
                       [](SceneObject& head) -> Weapon& {
                         return AddBeam(head, {.color = palette::kMint,
                                               .muzzle = {0, 0, 4.1f},
                                               .hullDamage = 45,
                                               .shieldDamage = 45,
                                               .range = 560,
                                               .width = 1.5f});
                       }});
}

SceneObject& modules::MissileBattery() {
  return TurretModule({"Missile Battery", "Locks on by itself, and never runs dry.", palette::kSignalYellow,
                       looks::MissileHead, 1100, [](SceneObject& head) -> Weapon& {
                         // With a single shot for each pull, the firing interval of MissileTurret
                         // sets the pace.
                         return AddLauncher(head,
                                            {.missile = {"Battery Missile", palette::kSignalYellow, 70, 22, 240, 1.3f},
                                             .tubes = {{-0.55f, 0.4f, 2.2f}, {0.55f, -0.4f, 2.2f}},
                                             .trigger = {Triggerable::TriggerMode::Single}});
                       }});
}

}  // namespace content::space
