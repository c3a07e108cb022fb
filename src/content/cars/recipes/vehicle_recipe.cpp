/*
 * Assembles working vehicles from a CarDesign. AddChassis gives any vehicle its body, colliders,
 * bodywork, damage and wheels, and FitOutCar then adds what a driven one needs: tuning, engine,
 * driver, effects and wreck. BuildCar, BuildBike and BuildTrailer each add their controller first
 * and run the steps they need, in that order, since later steps use objects that earlier ones
 * stored on the controller. AddHitch and AddEntry are extras for a car that is already built.
 */
#include "content/cars/recipes/vehicle_recipe.h"

#include "content/cars/models/car_models.h"
#include "content/cars/models/fittings.h"
#include "driving/damage/vehicle_damage_controller.h"
#include "driving/effects/car_lighting.h"
#include "driving/vehicles/bike_controller.h"
#include "driving/vehicles/trailer_controller.h"
#include "driving/wheels/bike_wheel.h"
#include "player/character/character_health.h"
#include "sandbox/modes/car_enter_trigger.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"

namespace content {
namespace {

// The radius of the trigger on both the hitch and the kingpin, so the two spheres begin to touch
// when their centres are 0.9 apart.
constexpr float kConnectorReach = 0.45f;

// The view is a child of the root beside the wheel object, not under it, so it can be moved or
// reparented without disturbing the collider. It is made even when the axle has no mesh, because
// AddWheels lists it with the damage controller in either case.
void AddWheelModel(Drosk::Wheel& wheel, const Axle& axle) {
  SceneObject& root = wheel.Object().Root();
  wheel.WheelView = root.AddChild(wheel.Object().name + " View", wheel.Object().LocalPosition());
  if (!axle.wheel) {
    // Nothing that is not there can fall off or leave a mark.
    wheel.MaxDamage = 0;
    wheel.StopEmitFX = true;
    return;
  }
  SceneObject& model = wheel.WheelView->AddChild("Model");
  AddModel(model, axle.wheel);
  // The wheel collider does the work while the wheel is on, so this one is disabled and kept for a
  // wheel that has come off.
  model.Add<MeshCollider>(axle.wheel, true).SetEnabled(false);
  // Covers the whole tree, so it has to follow the creation of the model. The caliper below hangs
  // on the root and is not affected.
  wheel.WheelView->SetLayerOfTree(layer::kGarbage);
  wheel.WheelView->tag = tag::kBuildings;  // so that erasing the map also clears one that was lost
  // Only steered axles with paired wheels get calipers. For the others BrakeSupport stays unset,
  // which AddWheels checks before using it.
  if (axle.WheelCount() == 1 || axle.steering == 0) return;

  // Modelled for a wheel of radius 1 and width 1 and stretched by the scale below, so one mesh
  // fits every axle. At a radius of 0.35 its centre lies 0.126 behind the hub.
  const auto caliper = [] { return Box({0.8f, 0.5f, 0.2f}, 0).Painted(palette::kCherry).At({0, 0, -0.36f}); };
  wheel.BrakeSupport = root.AddChild("Caliper", wheel.Object().LocalPosition());
  wheel.BrakeSupport->SetLocalScale({axle.width, axle.radius, axle.radius});
  AddModel(*wheel.BrakeSupport, SharedMesh("Caliper", caliper)).castsShadow = false;
}

// Walks the axles in the design's order, the negative X side first. With two paired axles, wheels
// 1 and 2 are the first axle's and 3 and 4 the second's. The number comes from the list's size, so
// each wheel must be pushed before the next is named.
void AddWheels(Drosk::VehicleController& vehicle, const CarDesign& design, VehicleDamageController& damage) {
  for (const Axle& axle : design.body.axles) {
    for (int side = 0; side < axle.WheelCount(); ++side) {
      const Vec3 hub{side == 0 ? -axle.halfTrack : axle.halfTrack, axle.radius, axle.z};
      SceneObject& object = vehicle.Object().AddChild(fmt::format("Wheel {}", vehicle.Wheels.size() + 1), hub);
      TuneWheel(object.Add<WheelCollider>(), design.handling, design.body, axle);
      Drosk::Wheel& wheel = axle.WheelCount() == 1 ? object.Add<BikeWheel>() : object.Add<Drosk::Wheel>();
      wheel.Health = 40;
      wheel.MaxVisualDamageAngle = 12;
      wheel.SteerPercent = axle.steering;
      wheel.DriveWheel = axle.driven;
      wheel.HandBrakeWheel = !axle.IsFront();
      wheel.MaxBrakeTorque = BrakeTorque(design.handling, design.body, axle);
      AddWheelModel(wheel, axle);
      vehicle.Wheels.push_back(wheel);
      // Wheels have their own health, so their views and calipers are named here as exceptions to
      // the damage controller's search for meshes and colliders among the children.
      damage.IgnoreFindInChildsMeshesAndColliders.push_back(wheel.WheelView);
      if (wheel.BrakeSupport) damage.IgnoreFindInChildsMeshesAndColliders.push_back(wheel.BrakeSupport);
    }
  }
}

VehicleDamageController& AddDamage(SceneObject& root) {
  auto& damage = root.Add<VehicleDamageController>();
  damage.MaxCollisionMagnitude = 30;
  damage.MaxImpulseMagnitude = 12;
  damage.MaxContactPoints = 4;
  damage.MaxDeformRadiusInMaxMag = 5.5f;
  damage.DeformMultiplier = 2.1f;
  damage.NoiseSize = 3;
  // Damage drops steeply away from the point of impact: 0.6 of it is left at 0.05, 0.06 at 0.5 and
  // none at 1.
  damage.DamageDistanceCurve = {{0, 1}, {0.05f, 0.6f}, {0.16f, 0.2f}, {0.5f, 0.06f}, {1, 0}};
  return damage;
}

void AddFan(CarController& car, const Bodywork& body) {
  // A car spins its fan about the fan's own X.
  car.fan = car.Object().AddChild("Fan", body.fanPosition, {0, 90, 0});
  // The turn above lays the fan's X along the length of the car. This one brings the blades' own Y
  // onto that X, so they spin about their Y.
  AddModel(car.fan->AddChild("Blades", {}, {0, 0, 90}), body.fan);
}

// Serves both ends of a coupling. The layer set here is the one that AddHitch puts in the car's
// mask, so the two must change together.
SceneObject& AddConnector(SceneObject& root, Vec3 position) {
  SceneObject& connector = root.AddChild("Connector", position);
  connector.SetLayer(layer::kTrailerConnector);
  connector.Add<SphereCollider>(kConnectorReach).SetTrigger();
  return connector;
}

// Needs the wheels from AddChassis, because the forks are placed from the hubs. The wheel views
// are moved under the forks at the end, so that they follow steering and suspension.
void AddForks(BikeController& bike, const CarDesign& design) {
  SceneObject& root = bike.Object();
  const Vec3 frontHub = bike.FrontWheel()->Object().LocalPosition();
  // Taken relative to the pivot, since the swing arm's mesh lives in the space of an object placed
  // there.
  const Vec3 rearHub = bike.RearWheel()->Object().LocalPosition() - bodies::kSwingArmPivot;
  const Vec3 rake{-bodies::kForkRake, 0, 0};
  // Climbs from the front hub along the raked fork to find the handlebar. The fork then goes down
  // the same length in the handlebar's tilted space, which puts its origin back on the hub.
  bike.Handlebar = root.AddChild("Handlebar", frontHub + Euler(rake) * kUp * bodies::kForkLength, rake);
  bike.FrontFork = bike.Handlebar->AddChild("Front Fork", kDown * bodies::kForkLength);
  bike.RearFork = root.AddChild("Rear Fork", bodies::kSwingArmPivot);
  AddModel(*bike.Handlebar, SharedMesh(design.name + " Handlebar", [&] { return bodies::Handlebar(design.livery); }));
  AddModel(*bike.FrontFork, SharedMesh(design.name + " Fork", [&] { return bodies::FrontFork(design.livery); }));
  AddModel(*bike.RearFork, SharedMesh(design.name + " Swing Arm", [&] { return bodies::SwingArm(rearHub); }));
  bike.FrontWheel()->WheelView->SetParent(bike.FrontFork);
  bike.RearWheel()->WheelView->SetParent(bike.RearFork);
}

}  // namespace

void AddChassis(Drosk::VehicleController& vehicle, const CarDesign& design) {
  constexpr Surface kSheetMetal{.friction = 0.25f, .bounce = 0.1f};
  SceneObject& root = vehicle.Object();
  root.SetLayer(layer::kGravyGunObject);
  root.tag = tag::kMetal;
  // The springs and brakes are worked out from this same mass. A different figure here would leave
  // the vehicle sagging or riding high.
  root.Add<Body>(BodySettings{.mass = design.handling.mass, .drag = 0.03f, .angularDrag = 0.3f, .interpolated = true});
  for (const Bounds& box : design.body.boxes) root.Add<BoxCollider>(box.Size(), box.center).SetSurface(kSheetMetal);
  root.Add<CarLighting>();

  vehicle.VehicleName = design.name;
  vehicle.COM = root.AddChild("Centre of Mass", design.handling.centerOfMass);
  vehicle.cameraPivot = root.AddChild("Camera Pivot", design.body.shell->bounds.center);
  vehicle.BaseViews = {AddBodywork(root, design.body)};
  // AddDamage runs first, as an argument, so the damage component exists when AddWheels fills its
  // list of exceptions.
  AddWheels(vehicle, design, AddDamage(root));
}

void FitOutCar(CarController& car, const CarDesign& design) {
  const Bodywork& body = design.body;
  SceneObject& root = car.Object();
  TuneCar(car, design.handling, body);
  // Has to precede AddCarEffects, which attaches the engine smoke to this object.
  car.EngineDamageableObject = root.AddChild("Engine", body.engine).Add<DamageableObject>();
  car.EngineDamageableObject->Health = 22;

  car.playerModel = AddPiece(root, "Driver", body.driver).Object();
  car.FirstPersonCameraPos = root.AddChild("Eyes", body.eyes);
  if (body.steeringWheel) {
    car.SteerWheel = root.AddChild("Steering Wheel", *body.steeringWheel, {20, 0, 0});
    car.SteerWheel->Add<MoveableDO>();
    car.SteerWheelMaxAngle = 140;
    AddModel(*car.SteerWheel, SharedMesh("Steering Wheel", fittings::SteeringWheel)).castsShadow = false;
  }
  if (body.fan) AddFan(car, body);
  AddCarEffects(car, design);
  AddFireAndWreck(car, design);
}

CarController& BuildCar(SceneObject& root, const CarDesign& design) {
  auto& car = root.Add<CarController>();
  AddChassis(car, design);
  FitOutCar(car, design);
  return car;
}

CarController& BuildBike(SceneObject& root, const CarDesign& design) {
  auto& bike = root.Add<BikeController>();
  AddChassis(bike, design);
  FitOutCar(bike, design);
  AddForks(bike, design);
  bike.FrontComPosition = root.AddChild("Leaning Forward", design.handling.centerOfMass + kForward * 0.3f);
  bike.RearComPosition = root.AddChild("Leaning Back", design.handling.centerOfMass + kBack * 0.55f);
  // Mirrored about zero, so both directions lean alike: 10 gives -30 and -10 gives 30.
  bike.Bike.SpeedRollAngle = {{-25, 40}, {-10, 30}, {0, 0}, {10, -30}, {25, -40}};
  bike.Bike.RollAngualrLimit = {{0, 0.02f}, {12, 1.8f}, {90, 3.5f}};
  bike.Bike.MaxHeightDiffWheelsForChangeCom = 0.8f;
  // A rider neither counter-steers nor drifts.
  bike.Steer.HelpDriftIntensity = 0.4f;
  // Has to come after FitOutCar, where TuneCar assigns the whole steering configuration and would
  // overwrite it.
  bike.Steer.AngularHelperCurve = Curve::Constant(0);
  bike.sizeOffset = 1;
  return bike;
}

void BuildTrailer(SceneObject& root, const CarDesign& design) {
  auto& trailer = root.Add<TrailerController>();
  AddChassis(trailer, design);
  AddTrailerEffects(root);
  trailer.TrailerConnectorPosition = AddConnector(root, bodies::kKingpin);
  // The truck never stops exactly under the kingpin, so the trailer is drawn in from every side.
  trailer.JointConfig.XMotion = trailer.JointConfig.ZMotion = Freedom::Limited;

  trailer.DisconnectedSupportPosition = {0, 0, 1.2f};
  // The leg lifts by 0.7 when coupled, from a height of 0 to 0.7, at the same place along the
  // trailer.
  trailer.ConnectedSupportPosition = trailer.DisconnectedSupportPosition + kUp * 0.7f;
  SceneObject& leg = root.AddChild("Leg", trailer.DisconnectedSupportPosition);
  leg.SetLayer(root.Layer());
  const Bounds& extent = AddModel(leg, SharedMesh("Trailer Leg", bodies::TrailerLeg)).mesh->bounds;
  leg.Add<BoxCollider>(extent.Size(), extent.center);
  trailer.TrailerSupportObject = leg;
}

void AddHitch(CarController& car, Vec3 position) {
  car.TrailerConnectorMask = LayerMask::Of(layer::kTrailerConnector);
  car.TrailerConnectorPosition = AddConnector(car.Object(), position);
}

// Expects the extent in the car's own space, as the trigger and the exit point are both placed
// from it under the root.
void AddEntry(CarController& car, const Bounds& extent, float doorZ) {
  constexpr Vec3 kReach{1.4f, 0.8f, 1.2f};
  SceneObject& root = car.Object();
  SceneObject& entry = root.AddChild("Entry", extent.center);
  entry.SetLayer(layer::kIgnoreRays);
  // The extents are half sizes, so the reach is added on both sides before doubling. A car 1.8
  // wide gets a trigger of (0.9 + 1.4) * 2 = 4.6. The exit point is 1.1 out from the side, so
  // whoever gets out there is still within reach of the car.
  entry.Add<BoxCollider>((extent.extents + kReach) * 2.f).SetTrigger();
  entry.Add<CarEnterTrigger>()._exitPoint = root.AddChild("Exit Point", {extent.Min().x - 1.1f, 0.3f, doorZ});

  root.Add<InteractableGravyObject>();

  car.BlockControl = true;
  car.characterHealth = root.Add<CharacterHealth>();
  car.characterHealth->maxHealth = 300;
  car.characterHealth->SetEnabled(false);
}

}  // namespace content
