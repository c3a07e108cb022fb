/*
 * Assembles a working ship on a scene object from a ShipDesign. BuildCommonParts lays the base
 * that both kinds share, and then BuildShip finishes it for an AI pilot, or BuildFlyableShip for
 * the player. Physics and logic sit on the ship itself, while what is seen of its outside hangs
 * from the airframe, which can lean without turning the body. The order of the steps matters:
 * later helpers fetch the body, engines, vehicle or camera target by type and use them unchecked.
 * The vehicle class, compared by identity, decides much of the rest, from engine response to
 * landing.
 */
#include "content/space/ships/ship_recipe.h"

#include "combat/boarding/boarding_prompts.h"
#include "combat/boarding/ship_lander.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/camera/camera_view_parenter.h"
#include "combat/damage/module_linkers.h"
#include "combat/effects/engine_feedback.h"
#include "combat/effects/material_effects.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/resources/resource_container.h"
#include "combat/weapons/aim_controller.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/synth.h"
#include "content/space/hud/ship_hud.h"
#include "content/space/modules/ship_power.h"
#include "content/space/ships/jets.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace content::space {
namespace {

// How far a landed ship's origin stands above the pad. The lander, the feet of the gear and the
// boarding spot all take it from here, so they must go on sharing it.
constexpr float kLandedHeight = 1.9f;

bool IsFighter(const ShipDesign& design) { return design.vehicleClass == vehicle_classes::Fighter(); }

VehicleEngines3D& AddEngines(SceneObject& ship, const ShipDesign& design) {
  constexpr float kStrafeShare = 0.45f;
  VehicleEngines3D& engines = design.hasReactor ? AddPoweredEngines(ship) : ship.Add<VehicleEngines3D>();
  engines.FillFromHierarchy();
  Body& body = *ship.Get<Body>();
  body.SetMass(design.handling.mass);
  body.SetCenterOfMass(kZero);
  // Drag grows with speed, so thrust and drag balance at force = mass * drag * speed. Multiplying
  // a wanted speed by this gives the force that settles there, whatever the mass. The mass must
  // therefore be set before it is read back here. A design speed of 115 gives 115 forwards and
  // 0.45 * 115, about 52, sideways and up.
  const float forceForUnitSpeed = body.Mass() * body.Drag();
  engines.maxMovementForces = Vec3{kStrafeShare, kStrafeShare, 1} * (design.handling.speed * forceForUnitSpeed);
  engines.maxBoostForces = Vec3(design.handling.boostSpeed * forceForUnitSpeed);
  // The same balance for turning, with degrees turned to radians; mass plays no part in this one.
  engines.maxSteeringForces = design.handling.turnRates * (kDegToRad * body.AngularDrag());
  engines.boostSteeringCoefficient = 0.7f;
  // A capital ship answers its controls about four times more slowly than a fighter.
  engines.movementInputResponseSpeed = IsFighter(design) ? 5 : 1.2f;
  return engines;
}

// The generator flares whenever the shield takes a hit.
void AddShield(SceneObject& airframe, const MountDesign& design, const Bounds& hull) {
  // More than a ship flies in one step, or a shot could find itself inside the bubble without having crossed it.
  constexpr float kGap = 4;
  // The margin comes on top of a 20 percent stretch, so a hull 5 wide from its centre gets a
  // bubble of 5 * 1.2 + 4 = 10. A thin hull thus keeps the full gap on its flat sides too.
  ModuleMount& mount = AddShieldMount(airframe, design, hull.extents * 1.2f + kGap, hull.center);
  SceneObject& flare = airframe.AddChild("Shield Flare", design.position);
  flare.SetLocalScale(Vec3(1.6f));
  MeshRenderer& halo =
      AddModel(flare, SharedMesh("Shield Flare", [] { return Ball(1, 8).Painted(palette::kPlasma); }), HaloMaterial());
  halo.castsShadow = false;
  auto& flash = flare.Add<FlashController>();
  flash.vfxRenderers = {halo};
  flash.flashPeriod = 0.25f;
  // Listens to the linker on the mount and not to a shield module, so the flare does not depend on
  // which shield is fitted.
  mount.Get<ShieldModuleLinker>()->onDamageableModuleDamaged.Listen(flash, &FlashController::Flash);
}

void HighlightWhenSelected(MeshRenderer& hull, Trackable& trackable) {
  auto& highlight = hull.Object().Add<HighlightMesh>();
  highlight.highlightColor = palette::kFlame.Shaded(0.22f);
  trackable.onSelected.Listen(highlight, &HighlightMesh::Highlight);
  trackable.onUnselected.Listen(highlight, &HighlightMesh::Unhighlight);
}

// Gives the airframe, which carries all that is seen of the ship.
SceneObject& BuildCommonParts(SceneObject& ship, const ShipDesign& design, Asset<Team> team) {
  // The body comes first, as AddEngines sets its mass and reads its drag. The colliders go on the
  // ship and not on the airframe, so a lean that is only for show does not move what others
  // collide with.
  ship.Add<Body>(BodySettings{.interpolated = true});
  for (const Bounds& solid : design.look.solids) ship.Add<BoxCollider>(solid.Size(), solid.center);
  SceneObject& airframe = ship.AddChild("Airframe");
  MeshRenderer& hull = AddShipModel(airframe, design.look);
  AddEngines(ship, design);
  AddVehicle(ship, design.label, design.description, design.vehicleClass);
  AddHull(ship, design.hull);
  const auto type = IsFighter(design) ? trackable_types::Fighter() : trackable_types::CapitalShip();
  HighlightWhenSelected(hull, AddTrackable(ship, type, std::move(team), nullptr, !IsFighter(design)));
  AddWeapons(ship);
  for (const MountDesign& mount : design.mounts) {
    if (mount.type == module_types::Shield()) {
      // A shield needs the bounds of the hull to size its bubble, which is why the model is added
      // before the mounts.
      AddShield(airframe, mount, hull.mesh->bounds);
    } else {
      AddMount(airframe, mount);
    }
  }
  return airframe;
}

// Boosting drains 32 per second, while the tank refills at 14. Once run dry it waits 1.5 and then
// climbs back gradually, since filling it at once after the pause is off. The engines must already
// be on the ship.
void AddBoostTank(SceneObject& ship) {
  auto& tank = ship.AddChild("Boost Tank").Add<ResourceContainer>();
  tank.resourceType = resources::Energy();
  tank.changeRate = 14;
  tank.emptiedPause = 1.5f;
  tank.fillToCapacityAfterEmptiedPause = false;
  ship.Get<VehicleEngines3D>()->boostResourceHandlers = {
      {.resourceContainer = tank, .unitResourceChange = -32, .perSecond = true}};
}

// The inside is stowed out of sight in every other view.
void AddCockpit(SceneObject& ship, const ShipLook& look, Vec3 eye, Color trim) {
  // The stowage is inactive for good, so whatever is parented to it vanishes. Showing or hiding
  // the cockpit is then just a change of parent: to the ship at the pilot's eye for the cockpit
  // view, back to the stowage for the chase view.
  SceneObject& stowage = ship.AddChild("Stowage");
  stowage.SetActive(false);
  SceneObject& cockpit = stowage.AddChild("Cockpit");
  AddModel(cockpit, SharedMesh(look.name + " Cockpit", [trim] { return ship_looks::Cockpit(trim); })).castsShadow =
      false;
  AddModel(cockpit, SharedMesh("Cockpit Lamps", ship_looks::CockpitLamps), materials::Glow()).castsShadow = false;
  ship.Add<CameraViewParenter>().cameraViewParentingItems = {
      {.m_Transform = cockpit, .cameraViews = {views::Cockpit()}, .parentTransform = ship, .localPosition = eye},
      {.m_Transform = cockpit, .cameraViews = {views::Chase()}, .parentTransform = stowage}};
  // A camera that leaves the ship from the cockpit view never passes through the chase view, so
  // without this the cockpit would stay out in the open. It needs the CameraTarget that AddViews
  // adds first.
  ship.Get<CameraTarget>()->onCameraStoppedFollowing.Listen(cockpit, [&] { cockpit.SetParent(stowage); });
}

void AddViews(SceneObject& ship, SceneObject& airframe, const ShipDesign& design, const Viewpoints& viewpoints) {
  ship.Add<CameraTarget>().lookTarget = ship.AddChild("Look Target", viewpoints.eye);
  AddView(ship, views::Chase(), 0, viewpoints.chase, {IsFighter(design) ? 0 : 7, 0, 0});
  AddView(ship, views::Cockpit(), 1, viewpoints.eye);
  // Without a trim colour there is no interior to build, but the cockpit view above exists all the
  // same.
  if (viewpoints.cockpitTrim) AddCockpit(ship, design.look, viewpoints.eye, *viewpoints.cockpitTrim);

  // The view anchors hang from the ship and not from the airframe, so a lean tilts the hull before
  // the camera and leaves the camera steady. It is limited to the chase view, and starts switched
  // off.
  auto& lean = airframe.Add<VehicleControlAnimator>();
  lean.m_Rigidbody = ship.Get<Body>();
  lean.specifyCameraViews = true;
  lean.cameraViews = {views::Chase()};
  lean.animationLerpSpeed = 0.2f;
  lean.activated = false;
}

// Stands the ship on three legs while it is down, and shuts its engines off.
ShipLander& AddLander(SceneObject& ship) {
  auto& lander = ship.Add<ShipLander>();
  // A new ship counts as flying, which matches the gear being hidden and the engines left on.
  lander.currentState = ShipLander::ShipLanderState::Launched;
  lander.groundMask = LayerMask::Of(layer::kLandingPad);
  lander.landCurve = lander.launchCurve = Curve::Smooth({{0, 0}, {1, 1}});
  lander.landedHeight = kLandedHeight;
  lander.minCanLandHeight = 70;
  lander.launchTime = 2;
  ship.Add<HUDShipLander>().shipLander = lander;

  const auto legs = [] {
    // The strut runs inwards to 0.7 of the foot's X. The foot plate is 0.16 high and centred 0.08
    // above the foot, so its underside lies exactly at the landed height.
    const auto leg = [](Vec3 foot) {
      return Model{Rod({foot.x * 0.7f, -0.2f, foot.z}, foot, 0.1f).Painted(palette::kSilver),
                   Box({0.6f, 0.16f, 0.9f}).At(foot + kUp * 0.08f).Painted(palette::kCharcoal)};
    };
    // Mirroring the rear leg gives the pair; the front one stands on the centre line.
    return Model{leg({2, -kLandedHeight, -2.2f}).Mirrored(), leg({0, -kLandedHeight, 2.8f})};
  };
  SceneObject& gear = ship.AddChild("Landing Gear");
  AddModel(gear, SharedMesh("Landing Gear", legs));
  gear.SetActive(false);
  // Makes a handler for one direction. Inputs are cleared both ways, so that a throttle held at
  // touchdown does not carry over into the next launch.
  const auto setDown = [&gear, &engines = *ship.Get<VehicleEngines3D>()](bool down) {
    return [&gear, &engines, down] {
      gear.SetActive(down);
      engines.ClearAllInputs();
      engines.SetEngineActivation(!down);
    };
  };
  // The legs come out when the descent begins and go in when the launch begins. Landed repeats
  // what landing did, which changes nothing if both are raised, since the handler only sets fixed
  // states.
  lander.onShipLanding.Listen(gear, setDown(true));
  lander.onShipLanded.Listen(gear, setDown(true));
  lander.onShipLaunching.Listen(gear, setDown(false));
  return lander;
}

// A fighter carries a pilot and docks with a capital ship, which enters nothing.
void AddHatch(SceneObject& ship, const ShipDesign& design) {
  VehicleEnterExitManager& manager =
      IsFighter(design) ? ship.Add<ShipEnterExitManager>() : ship.Add<VehicleEnterExitManager>();
  manager.FillFromHierarchy();
  // With this on, the list of classes is the whole permission. For a capital ship the function
  // returns with the list untouched, so it can enter nothing.
  manager.specifyEnterableVehicleClasses = true;
  if (!IsFighter(design)) return;
  manager.enterableVehicleClasses = {vehicle_classes::CapitalShip()};
  ship.Get<ShipEnterExitManager>()->shipLander = AddLander(ship);
  // The spot is 1.1 above the pad once the ship is down. It lies about 7.2 from the centre of the
  // reach, inside its radius of 9, so a pilot who has just stepped out can get straight back in.
  AddBoardingSpot(manager, {-6, 1.1f - kLandedHeight, 5}, 120, kForward, 9);
}

// The number picks the instantiation, and each instantiation has its own static. Two assets of one
// type must have different numbers, or the second would come back as the first, name and all.
// Numbers may repeat across types, as they do for classes and views below.
template <class Identity, int>
Asset<Identity> Unique(const char* name) {
  static const auto identity = MakeAsset(Identity{name});
  return identity;
}

}  // namespace

Asset<VehicleClass> vehicle_classes::Pilot() { return Unique<VehicleClass, 0>("Pilot"); }
Asset<VehicleClass> vehicle_classes::Fighter() { return Unique<VehicleClass, 1>("Fighter"); }
Asset<VehicleClass> vehicle_classes::CapitalShip() { return Unique<VehicleClass, 2>("Capital Ship"); }

Asset<CameraView> views::Chase() { return Unique<CameraView, 0>("Chase"); }
Asset<CameraView> views::Cockpit() { return Unique<CameraView, 1>("Cockpit"); }
Asset<CameraView> views::Overhead() { return Unique<CameraView, 2>("Overhead"); }

Vehicle& BuildShip(SceneObject& ship, const ShipDesign& design, Asset<Team> team) {
  AddJets(BuildCommonParts(ship, design, std::move(team)), design.look, false);
  // An AI pilot's nose trails a turning target, so its guns make up the last few degrees.
  if (IsFighter(design)) {
    AimController& aiming = AddAiming(ship);
    // More than twice the 5 degrees that the player gets in BuildFlyableShip.
    aiming.aimAssistAngle = 11;
    aiming.aimTargetSelectionEnabled = false;
  }
  return *ship.Get<Vehicle>();
}

// AddEngineFeedback, AddBoostTank and AddHatch use the engines from BuildCommonParts, so they
// cannot run before it. The jets are the close-up kind, as the camera follows just behind. A
// reactor matters twice: it chose the powered engines in AddEngines, and it adds the means to
// share out the power here.
Vehicle& BuildFlyableShip(SceneObject& ship, const ShipDesign& design, const Viewpoints& viewpoints, Asset<Team> team) {
  SceneObject& airframe = BuildCommonParts(ship, design, std::move(team));
  AddJets(airframe, design.look, true);
  AddEngineFeedback(ship);
  AddBoostTank(ship);
  AddViews(ship, airframe, design, viewpoints);
  AddHatch(ship, design);
  AddAiming(ship).aimAssistAngle = 5;
  if (design.hasReactor) AddShipPower(ship);
  AddShipHud(ship);
  // Left behind, it must not fly on by itself.
  Vehicle& vehicle = *ship.Get<Vehicle>();
  vehicle.onExitedAll.Listen(*ship.Get<VehicleEngines3D>(), &Engines::ClearAllInputs);
  return vehicle;
}

MeshRenderer& AddShipModel(SceneObject& object, const ShipLook& look) {
  MeshRenderer& hull = AddModel(object, SharedMesh(look.name + " Hull", look.hull), materials::Paint());
  AddModel(object, SharedMesh(look.name + " Lamps", look.lamps), materials::Glow()).castsShadow = false;
  return hull;
}

CameraViewTarget& AddView(SceneObject& parent, Asset<CameraView> view, int sortingIndex, Vec3 position, Vec3 angles) {
  auto& anchor = parent.AddChild(view->m_ID + " View", position, angles).Add<CameraViewTarget>();
  anchor.sortingIndex = sortingIndex;
  // The cockpit view is fixed rigidly to its anchor, since any lag would slide the pilot's eye
  // through the cockpit. Other views trail behind with the follow strengths below.
  anchor.parentCameraOnSelected = anchor.lockPosition = anchor.lockRotation = view == views::Cockpit();
  anchor.lockCameraForwardVector = false;
  anchor.positionFollowStrength = 0.5f;
  anchor.rotationFollowStrength = 0.16f;
  // Moved last, because the name of the anchor and the test for the cockpit view still read it
  // above.
  anchor.cameraView = std::move(view);
  return anchor;
}

// Two children that travel with the vehicle: the point where a pilot steps out, and a trigger
// sphere on the boarding layer. The trigger only detects and does not block.
void AddBoardingSpot(VehicleEnterExitManager& manager, Vec3 position, float heading, Vec3 reachCenter, float reach) {
  manager.spawnPoint = manager.Object().AddChild("Boarding Spot", position, {0, heading, 0});
  SceneObject& volume = manager.Object().AddChild("Boarding Reach", reachCenter);
  volume.SetLayer(layer::kBoarding);
  volume.Add<SphereCollider>(reach).SetTrigger();
}

}  // namespace content::space
