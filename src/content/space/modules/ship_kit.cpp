/*
 * Assembles fighting ships, one group of components per function, and sets up the layers,
 * templates and managers that they share. The order of calls matters. AddVehicle comes first,
 * because AddHull, AddTrackable and AddWeapons use the ship's Vehicle without checking for it. The
 * ship's colliders must exist before AddHull, which wires up those it finds, and AddHull goes
 * before AddTrackable, which publishes health only if there is a Health to read. Mounts number
 * themselves in the order in which they are added.
 */
#include "content/space/modules/ship_kit.h"

#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/damage/health.h"
#include "combat/damage/module_linkers.h"
#include "combat/origin/floating_origin_manager.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/pooling/pool_manager.h"
#include "combat/rumble/trn_rumble_manager.h"
#include "combat/targeting/target_selector.h"
#include "combat/tracking/game_agent_vehicle_setup_manager.h"
#include "combat/tracking/radar_audio_controller.h"
#include "combat/tracking/trackable_module_linker.h"
#include "combat/tracking/trackable_scene_manager.h"
#include "combat/tracking/tracker.h"
#include "combat/tracking/tracking_notifications.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/utilities/spawners.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/weapons/aim_controller.h"
#include "combat/weapons/weapons.h"
#include "content/kit/model.h"
#include "content/kit/synth.h"
#include "content/space/effects/combat_sounds.h"
#include "content/space/effects/energy.h"
#include "content/space/effects/explosions.h"
#include "content/space/effects/shots.h"
#include "content/space/hud/holograms.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"

namespace content::space {
namespace {

// The getter is bound by its name as text, so renaming it in Health breaks the link without a
// compile error. The type's name is passed as its argument.
LinkableVariable FractionOf(const std::string& key, Health& health, const Asset<HealthType>& type) {
  return LinkableVariable::Linked(key, LinkableVariableType::Float, health, "GetCurrentHealthFractionByType",
                                  type->name);
}

// The blip of a new target and the alarm of the first enemy, which only the player hears.
void AddRadarSounds(SceneObject& ship, Tracker& tracker, TargetSelector& selector) {
  // Both sounds sit on one child, so that switching that child off silences them together.
  SceneObject& speaker = ship.AddChild("Radar Speaker");
  selector.selectedTargetChangedAudio = AddSound(speaker, combat_sounds::TargetBlip());
  auto& alarm = ship.Add<RadarAudioController>();
  alarm.trackers = {tracker};
  // The hostile teams are those of the Fleet, whatever team this ship is on.
  alarm.hostileTeams = teams::Fleet()->hostileTeams;
  alarm.hostileTeamDetectedAudio = AddSound(speaker, combat_sounds::Alarm());
  // Not positional, so they sound the same wherever the camera is.
  selector.selectedTargetChangedAudio->positional = alarm.hostileTeamDetectedAudio->positional = false;

  // Makes a listener instead of acting itself. `aboard` is copied, because the parameter is gone
  // by the time an event fires; the speaker and the selector are held by reference and must live
  // as long as the listeners.
  const auto setPlayerAboard = [&](bool aboard) {
    return [&, aboard] {
      speaker.SetActive(aboard);
      selector.callSelectEventOnTarget = aboard;
    };
  };
  // The second pair of parentheses runs the listener at once, so a ship starts out silent and
  // stays so until the player enters.
  setPlayerAboard(false)();
  Vehicle& vehicle = *ship.Get<Vehicle>();
  vehicle.onEnteredByPlayer.Listen(selector, setPlayerAboard(true));
  vehicle.onExitedAll.Listen(selector, setPlayerAboard(false));
}

}  // namespace

void InstallCombat() {
  // The shield layer meets projectiles and nothing else, itself included, so ships and debris pass
  // through a bubble that still stops bolts.
  for (int other = 0; other < kLayerCount; ++other)
    physics::SetLayersCollide(layer::kShield, other, other == layer::kProjectile);
  assets::RegisterTemplate("MRV/Projectile", []() -> SceneObject& { return Bolt({"Projectile", palette::kPlasma}); });
  assets::RegisterTemplate("BeamLineRenderer",
                           []() -> SceneObject& { return Prototype("BeamLineRenderer", BuildBeamLine); });
  assets::RegisterTemplate("BeamHitEffect",
                           []() -> SceneObject& { return Prototype("BeamHitEffect", BuildBeamHitEffect); });
}

// Also callable by itself, for a scene that needs pools but no other managers. The explosions that
// AddHull sets up rely on a pool manager.
void AddPools(Scene& scene) { scene.Add("Pools").Add<PoolManager>(); }

void AddCombatManagers(Scene& scene, bool floatingOrigin) {
  scene.Add("Game Agents").Add<GameAgentManager>();
  scene.Add("Trackables").Add<TrackableSceneManager>();
  scene.Add("Rumble").Add<TRNRumbleManager>().maxEffectDistance = 400;
  AddPools(scene);
  if (!floatingOrigin) return;
  SceneObject& origin = scene.Add("Floating Origin");
  origin.Add<FloatingOriginManager>();
  // The origin is given the same component as the ships.
  origin.Add<FloatingOriginObject>();
}

Vehicle& AddVehicle(SceneObject& ship, std::string label, std::string description, Asset<VehicleClass> vehicleClass) {
  auto& vehicle = ship.Add<Vehicle>();
  vehicle.label = std::move(label);
  vehicle.description = std::move(description);
  vehicle.vehicleClass = std::move(vehicleClass);
  // Keeps a component that is already there, so that the ship doesn't end up with two.
  ship.GetOrAdd<FloatingOriginObject>();
  return vehicle;
}

// Gives the ship its hull, its health and its way to die and come back. It starts at full health,
// as capacity and starting health are the same number.
Damageable& AddHull(SceneObject& ship, const HullDesign& design) {
  auto& hull = ship.Add<Damageable>();
  hull.damageableID = "Hull";
  hull.healthType = health_types::Hull();
  hull.SetHealthCapacity(design.health);
  hull.startingHealth = design.health;
  hull.collisionRelativeVelocityToDamageFactor = design.collisionDamage;
  hull.collisionHealthModifierType = damage_types::Impact();
  // Hits on any solid collider count against the hull. Triggers are skipped, and so are colliders
  // that already have a receiver, such as a shield bubble's, which would otherwise pass its hits
  // to the hull. Colliders added after this call are not covered.
  for (Collider& collider : Alive(ship.GetAllInChildren<Collider>())) {
    if (collider.IsTrigger() || collider.Get<DamageReceiver>()) continue;
    collider.Object().Add<DamageReceiver>().damageable = hull;
  }
  auto& health = ship.Add<Health>();

  auto& explosion = ship.Add<ExplosionGenerator>();
  explosion.usePoolManager = true;
  explosion.explosionPrefab = SpaceExplosion(design.explosionSize);

  // The vehicle's listeners, a camera that rides on it among them, are told before it vanishes.
  Vehicle& vehicle = *ship.Get<Vehicle>();
  hull.onDestroyed.Listen(vehicle, &Vehicle::Destroy);
  // Comes before the ship is switched off, so that the generator is still active when it has to
  // explode.
  hull.onDestroyed.Listen(explosion, &ExplosionGenerator::Explode);
  hull.onDestroyed.Listen(ship, [&ship] { ship.SetActive(false); });
  vehicle.onRestored.Listen(ship, [&ship] { ship.SetActive(true); });
  // Refills the health once the listener above has switched the ship back on.
  vehicle.onRestored.Listen(health, &Health::ResetHealth);
  return hull;
}

Trackable& AddTrackable(SceneObject& ship, Asset<TrackableType> type, Asset<Team> team, Ref<SceneObject> hologram,
                        bool targetableTurrets) {
  auto& trackable = ship.Add<Trackable>();
  trackable.label = ship.Get<Vehicle>()->label;
  trackable.trackableType = std::move(type);
  trackable.SetTeam(team);
  trackable.variables = {LinkableVariable::Stored(kLabelKey, trackable.label)};
  // Without a hologram from the caller, one is made from the ship. That too may come back empty,
  // and then the variable is left out.
  if (!hologram) hologram = HologramOf(ship, trackable.label);
  if (hologram) trackable.variables.push_back(LinkableVariable::Stored(kHologramKey, Ref<Entity>(hologram)));
  // A ship without Health is still trackable; it just publishes no hull or shield fraction.
  if (const Ref<Health> health = ship.Get<Health>()) {
    trackable.variables.push_back(FractionOf(kHealthKey, *health, health_types::Hull()));
    trackable.variables.push_back(FractionOf(kShieldKey, *health, health_types::Shield()));
  }
  trackable.FillFromHierarchy();
  ship.Add<TrackableNotificationReceiver>().trackable = trackable;
  ship.Add<GameAgentVehicleSetupManager>().FillFromHierarchy();
  if (targetableTurrets) ship.Add<TrackableModuleLinker>();
  return trackable;
}

Weapons& AddWeapons(SceneObject& ship) {
  auto& tracker = ship.Add<Tracker>();
  tracker.FillFromHierarchy();
  // Turrets have sights of their own, which the HUD need not show.
  tracker.assignToModuleTargetSelectors = tracker.getComponentReferencesInHierarchy = false;
  auto& selector = ship.Add<TrackerTargetSelector>();
  selector.FillFromHierarchy();
  selector.specifySelectableTeams = true;
  // With the search through the hierarchy turned off, this selector has to be registered by hand.
  tracker.AddTargetSelector(selector);
  AddRadarSounds(ship, tracker, selector);

  auto& emitter = ship.Add<TrackerNotificationEmitter>();
  emitter.vehicle = ship.Get<Vehicle>();
  emitter.tracker = tracker;

  ship.Add<TriggerablesManager>();
  auto& weapons = ship.Add<Weapons>();
  weapons.weaponsTargetSelector = selector;
  return weapons;
}

AimController& AddAiming(SceneObject& ship) {
  auto& aiming = ship.Add<AimController>();
  aiming.FillFromHierarchy();
  // The aiming ray tests the layers that shots use, so the sights settle on what a shot would
  // meet.
  aiming.raycastAimMask = kShotLayers;
  return aiming;
}

ModuleMount& AddMount(SceneObject& ship, const MountDesign& design) {
  // Counted over the whole ship and before the new mount exists, so the first gets index 0, the
  // second 1 and so on. Counted afterwards, it would include itself.
  const int earlierMounts = Count(ship.Root().GetAllInChildren<ModuleMount>());
  SceneObject& object = ship.AddChild(design.label, design.position, design.angles);
  auto& mount = object.Add<ModuleMount>();
  mount.FillFromHierarchy();
  // The label doubles as the ID, so two mounts of one ship need different labels to be told apart.
  mount.label = mount.m_ID = design.label;
  mount.sortingIndex = earlierMounts;
  mount.specifyMountableTypes = true;
  mount.mountableTypes = {design.type};
  mount.attachmentPoints = {object};
  // The design holds a template's object, while the mount wants its Module component. Without a
  // default module the mount starts empty.
  if (design.defaultModule) mount.defaultModulePrefabs = {design.defaultModule->Get<Module>()};
  mount.createDefaultModulesAtStart = design.armedAtStart;
  return mount;
}

ModuleMount& AddShieldMount(SceneObject& ship, const MountDesign& design, Vec3 radii, Vec3 center) {
  // Built ahead of the mount, so that it is awake when a generator arrives. It is down until then.
  SceneObject& bubble = ship.AddChild("Shield Bubble", center);
  bubble.SetLayer(layer::kShield);
  // The mesh and the collider are balls of radius 1, so the scale alone turns them into an
  // ellipsoid with these radii.
  bubble.SetLocalScale(radii);
  MeshRenderer& surface = AddModel(bubble, ShieldMesh(), ShieldMaterial());
  surface.castsShadow = false;
  surface.SetEnabled(false);
  bubble.Add<MeshCollider>(SharedMesh("Shield Collider", [] { return Ball(1, 8); }), true).SetEnabled(false);
  // Having its own receiver keeps the bubble out of AddHull's loop, whichever of the two functions
  // runs first.
  auto& receiver = bubble.Add<DamageReceiver>();

  ModuleMount& mount = AddMount(ship, design);
  auto& linker = mount.Object().Add<ShieldModuleLinker>();
  linker.FillFromHierarchy();
  // The linker is told of the bubble by hand, because the bubble is a child of the ship and not of
  // the mount.
  linker.damageReceivers = {receiver};
  linker.energyShieldMeshRenderer = surface;
  // Taking the generator out switches the receiver off, so that no bubble goes on stopping shots
  // with nothing behind it.
  mount.onModuleUnmounted.Listen(receiver, [&receiver] { receiver.SetActivation(false); });
  return mount;
}

}  // namespace content::space
