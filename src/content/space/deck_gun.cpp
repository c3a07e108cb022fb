/*
 * Builds a gun that is bolted to its parent and manned like any vehicle, with two sets of barrels
 * that the player can switch between. The parts nest as base, yoke, head, mount and barrels, so
 * turning the yoke swings what stands above the base, and tilting the head takes the barrels
 * along. Both sets hang under one mount, which the readout watches for the name and the charge it
 * displays. The controls are made separately, on the player's side, and find the gun through two
 * things they share with it: the mount's ID and the vehicle class.
 */
#include "content/space/deck_gun.h"

#include "combat/gimbals/gimbal_controller.h"
#include "combat/gimbals/gimbal_controls.h"
#include "combat/input/module_mount_input.h"
#include "combat/modules/module_mount.h"
#include "combat/pooling/pool_manager.h"
#include "combat/resources/resource_container_fill_bar.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/units/hit_scan_weapon_unit.h"
#include "combat/utilities/placement.h"
#include "combat/utilities/timer.h"
#include "content/kit/icons.h"
#include "content/kit/screen.h"
#include "content/space/effects/combat_sounds.h"
#include "content/space/effects/energy.h"
#include "content/space/effects/explosions.h"
#include "content/space/modules/module_kit.h"
#include "content/space/modules/module_looks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"

namespace content::space {
namespace {

using namespace palette;

// The mount's ID as well as its name and label. AddDeckGunControls refers to the mount by this
// same constant, so the two cannot drift apart.
constexpr char kBarrelsId[] = "Deck Gun Barrels";
constexpr float kMuzzle = 5.3f;  // metres ahead of the trunnion

// The label doubles as the module's ID, so two sets under one mount need different labels. It is
// also the text that the readout shows once the set is mounted.
SceneObject& AddBarrels(ModuleMount& mount, const std::string& label) {
  SceneObject& object = mount.Object().AddChild(label);
  auto& added = object.Add<Module>();
  added.label = added.m_ID = label;
  return object;
}

void AddTwinBolts(ModuleMount& mount) {
  AddGun(AddBarrels(mount, "Twin bolts"), {.bolt = {"Deck Gun Bolt", kSignalYellow, 30, 30, 800, 1500, 0.35f, 12},
                                           .muzzles = {{-0.65f, 0, kMuzzle}, {0.65f, 0, kMuzzle}},
                                           .supply = {.resource = resources::Energy(), .cost = 4, .recharge = 16}});
}

// A streak that lasts a moment, from the muzzle to whatever was struck.
void AddRailLooks(HitScanWeaponUnit& rail) {
  // The streak hangs under the muzzle and its line is drawn in local space, so a length along
  // forward is enough to match the shot. The spawn point must therefore be set before this is
  // called.
  SceneObject& streak = rail.spawnPoint->AddChild("Streak");
  streak.SetActive(false);
  BuildBeamLine(streak);
  // The streak is gone after 0.1 seconds and the next shot comes after 0.8, so each shot finds it
  // off and switches it on afresh.
  streak.Add<DeactivateAfterLifetime>().lifeTime = 0.1f;
  LineRenderer& line = *streak.Get<LineRenderer>();
  line.width = 0.7f;
  line.Set(kColor, kMint);

  const auto show = [&line](float length) {
    line.points = {kZero, kForward * length};
    line.Object().SetActive(true);
  };
  // The range is read when a shot misses, not now, so a later change to it is followed. A miss
  // draws the whole range, while a hit ends the streak at the struck point.
  rail.onNoHit.Listen(line, [show, &rail] { show(rail.range); });
  rail.onHit.Listen(line, [show](const RayHit& hit) {
    show(hit.distance);
    // Turned along the surface normal, so that the sparks fly away from what was struck.
    SpawnCopy(ShotImpact("Rail", kMint, 3), hit.point, LookRotation(hit.normal), true);
  });
  rail.onHitScan.Listen(AddFarSound(rail.Object(), combat_sounds::Thump()), &SoundSource::Play);
}

// It needs no lead, but is slow: each shot drains its cell, which is full again in time for the next.
void AddRail(ModuleMount& mount) {
  constexpr float kChargeTime = 0.8f;
  SceneObject& object = AddBarrels(mount, "Rail");
  auto& rail = object.Add<HitScanWeaponUnit>();
  rail.spawnPoint = object.AddChild("Muzzle", kForward * kMuzzle);
  rail.range = 2000;
  rail.hitMask = kShotLayers;
  rail.healthModifier = ShotDamage(damage_types::Impact(), 45, 90);
  AddRailLooks(rail);

  auto& cell = object.Add<ResourceContainer>();
  cell.resourceType = resources::Energy();
  // Whatever the capacity, an emptied cell is full again after 0.8 seconds: a capacity of 100
  // would need a rate of 125 per second. The trigger waits for the same time, so a change to
  // kChargeTime keeps the two in step.
  cell.changeRate = cell.capacity / kChargeTime;
  auto& trigger = object.Add<Triggerable>();
  trigger.actionInterval = kChargeTime;
  trigger.onAction.Listen(rail, &HitScanWeaponUnit::HitScan);
  trigger.onAction.Listen(cell, &ResourceContainer::Empty);
}

// Shows the player at the gun its sight, which barrels are fitted, and how much is in their cell.
void AddReadout(Vehicle& gun, ModuleMount& mount) {
  SceneObject& screen = AddCanvas(gun.Object(), "Deck Gun Screen");
  // A screen must stand still, so it leaves the gun for the root of the scene.
  screen.Add<ParentOnAwake>();
  // This child is what gets switched, not the canvas, so the canvas is awake to move to the root
  // even while nobody is at the gun.
  SceneObject& shown = AddElement(screen, "Shown");
  shown.SetActive(false);
  gun.onEnteredByPlayer.Listen(shown, [&shown] { shown.SetActive(true); });
  gun.onExitedAll.Listen(shown, [&shown] { shown.SetActive(false); });
  AddImage(shown, "Sight", Sized({44, 44}), icons::Target(), kWhite.WithAlpha(0.8f));

  SceneObject& panel = AddPanel(shown, "Barrels", At(Align::Bottom, {0, 64}, {280, 84})).Object();
  Text& name = AddText(panel, "Name", Filling(18, 38, 18, 8), "", {.bold = true});
  // The name stays blank until a set is mounted, and each change of barrels replaces it.
  mount.onModuleMounted.Listen(name, [&name](Ref<Module> barrels) { name.text = barrels->label; });
  auto& charge = panel.Add<ResourceContainerFillBar>();
  charge.moduleMount = mount;
  charge.fillBarImage = AddBar(panel, "Charge", Filling(18, 14, 18, 54), kSignalYellow);
}

// It is bolted down, so it turns with what it stands on.
void AddGimbal(SceneObject& gun, SceneObject& yoke, SceneObject& head) {
  auto& gimbal = gun.Add<TargetingGimbal>();
  gimbal.FillFromHierarchy();
  // The yoke takes the heading and the head the elevation, so the head must be a child of the yoke
  // for the two turns to add up.
  gimbal.horizontalPivot = yoke;
  gimbal.verticalPivot = head;
  gimbal.minVerticalPivotAngle = -80;
  gimbal.maxVerticalPivotAngle = 8;
  gimbal.unparentAndFollowPosition = false;
}

}  // namespace

Asset<VehicleClass> DeckGunClass() {
  // Made once, on the first call, so that the gun and the inputs meant for it hold one and the
  // same asset.
  static const auto deckGun = MakeAsset(VehicleClass{"Deck Gun"});
  return deckGun;
}

Vehicle& AddDeckGun(SceneObject& parent, Vec3 position, float heading) {
  SceneObject& gun = parent.AddChild("Deck Gun", position, {0, heading, 0});
  AddModel(gun, SharedMesh("Turret Base", module_looks::TurretBase));
  // Kinematic, so that a collision does not push the gun off its place.
  gun.Add<Body>(BodySettings{.gravity = false, .kinematic = true});
  gun.Add<SphereCollider>(2.4f, kUp * 1.4f);
  SceneObject& yoke = gun.AddChild("Deck Gun Yoke");
  AddModel(yoke, SharedMesh("Deck Gun Yoke", [] { return module_looks::TurretYoke(kSignalYellow); }));
  SceneObject& head = yoke.AddChild("Deck Gun Head", module_looks::kTurretTrunnion);
  AddModel(head, SharedMesh("Deck Gun Head", [] { return module_looks::TwinGunHead(kSignalYellow); }));
  AddGimbal(gun, yoke, head);

  Vehicle& vehicle = gun.Add<Vehicle>();
  vehicle.label = "Deck Gun";
  vehicle.description = "Twin barrels for whoever stays behind.";
  vehicle.vehicleClass = DeckGunClass();
  gun.Add<TriggerablesManager>();

  // The mount sits under the head, so the barrels added next follow both pivots.
  auto& mount = head.AddChild(kBarrelsId).Add<ModuleMount>();
  mount.label = mount.m_ID = kBarrelsId;
  AddTwinBolts(mount);
  AddRail(mount);
  AddReadout(vehicle, mount);
  return vehicle;
}

GimbalControls& AddDeckGunControls(SceneObject& input) {
  auto& barrels = input.Add<ModuleMountInput>();
  barrels.moduleMountID = kBarrelsId;
  barrels.cycleForwardInput = {"Gimballed Vehicles", "Change Barrels", Key::C};
  barrels.cycleBackwardInput = {"Gimballed Vehicles", "Change Back", Key::B};
  auto& controls = input.Add<GimbalControls>();
  // Both inputs are tied to the deck gun's class, so they leave other vehicles that the player
  // enters alone.
  for (VehicleInput* script : std::array<VehicleInput*, 2>{&barrels, &controls}) {
    script->specifyCompatibleVehicleClasses = true;
    script->compatibleVehicleClasses = {DeckGunClass()};
  }
  return controls;
}

}  // namespace content::space
