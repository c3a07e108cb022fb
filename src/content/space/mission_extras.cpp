#include "content/space/mission_extras.h"

#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/gimbals/gimbal_controller.h"
#include "combat/gimbals/gimbal_controls.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/triggers/triggerables_manager.h"
#include "combat/utilities/placement.h"
#include "combat/utilities/platform_checker.h"
#include "combat/utilities/presentation.h"
#include "combat/utilities/spawners.h"
#include "combat/utilities/timer.h"
#include "combat/weapons/gun_weapon.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "content/space/effects/explosions.h"
#include "content/space/modules/module_kit.h"
#include "content/space/modules/module_looks.h"
#include "content/space/modules/ship_kit.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace content::space {
namespace {

using namespace palette;

constexpr float kDroneRespawnTime = 10;
constexpr int kScrapShapes = 3;

SceneObject& AddFloatingRoot(Scene& scene, std::string name, Vec3 position, Vec3 angles = {}) {
  SceneObject& root = scene.Add(std::move(name), position, angles);
  root.Add<FloatingOriginObject>();
  return root;
}

// Its colliders take shots, and at no health it explodes and is switched off.
Damageable& MakeDestructible(SceneObject& object, float health, float explosionSize) {
  auto& damageable = object.Add<Damageable>();
  damageable.healthType = health_types::Hull();
  damageable.SetHealthCapacity(health);
  object.Add<DamageReceiver>().FillFromHierarchy();
  auto& explosion = object.Add<ExplosionGenerator>();
  explosion.usePoolManager = true;
  explosion.explosionPrefab = SpaceExplosion(explosionSize);
  damageable.onDestroyed.Listen(explosion, &ExplosionGenerator::Explode);
  damageable.onDestroyed.Listen(object, [&object] { object.SetActive(false); });
  return damageable;
}

Model DroneModel() {
  const auto ring = [](float radius, float thickness, Color color) {
    return Cylinder(radius, thickness, 14).Painted(color);
  };
  const Model target =
      Model{ring(5, 0.8f, kCherry), ring(3.7f, 1, kSnow), ring(2.4f, 1.2f, kCherry), ring(1.1f, 1.4f, kSignalYellow)}
          .Turned({90, 0, 0});
  const Model pod{Rod({0, 4.8f, 0}, {0, 6.2f, 0}, 0.25f).Painted(kSlate),
                  Capsule(0.7f, 2.6f).Turned({90, 0, 0}).At({0, 6.5f, 0}).Painted(kSilver)};
  return {target, pod.Ringed(3, kForward)};
}

void BuildDrone(SceneObject& drone) {
  AddModel(drone, SharedMesh("Practice Drone", DroneModel));
  drone.Add<SphereCollider>(5);
  Damageable& health = MakeDestructible(drone, 60, 6);
  auto& trackable = drone.Add<Trackable>();
  trackable.label = "Practice Drone";
  trackable.trackableType = trackable_types::Drone();
  trackable.variables = {
      LinkableVariable::Stored(kLabelKey, trackable.label),
      LinkableVariable::Linked(kHealthKey, LinkableVariableType::Float, health, "CurrentHealthFraction")};
  trackable.FillFromHierarchy();
}

// Counts down, readable from both sides, while the drone is away.
Timer& AddCountdown(SceneObject& post) {
  auto& timer = post.Add<Timer>();
  timer.duration = kDroneRespawnTime;
  for (const float heading : {0.f, 180.f}) {
    SceneObject& sign = post.AddChild("Countdown", Euler(0, heading, 0) * kBack * 0.2f, {0, heading, 0});
    sign.Add<Canvas>().space = Canvas::Space::World;
    sign.SetLocalScale(Vec3(0.08f));
    sign.SetActive(false);
    AddImage(sign, "Face", Sized({170, 70}), nullptr, kPanel.WithAlpha(1)).cornerRadius = 16;
    Text& text = AddText(sign, "Time", Sized({160, 60}), "", {.size = 52, .color = kAccent, .bold = true});
    timer.onTimerDisplayUpdated.Listen(text, [&text](const std::string& left) { text.text = left; });
    timer.onTimerStarted.Listen(sign, [&sign] { sign.SetActive(true); });
    timer.onTimerFinished.Listen(sign, [&sign] { sign.SetActive(false); });
  }
  return timer;
}

Model ScrapModel(int shape) {
  if (shape == 0)
    return {Extrusion({{-1, -0.7f}, {0.9f, -0.9f}, {0.4f, 0}, {1, 0.8f}, {-0.6f, 0.6f}}, 0.12f).Painted(kSilver),
            Box({0.2f, 0.16f, 1.7f}, 0).Painted(kTangerine)};
  if (shape == 1)
    return Model{Rod({0.3f, -1, 0}, {0.3f, 1.1f, 0}, 0.07f, 4).Mirrored(),
                 Rod({-0.3f, -0.9f, 0}, {0.3f, -0.4f, 0}, 0.05f, 4).Repeated(3, {0, 0.6f, 0})}
        .Painted(kSteel);
  return {Box({0.9f, 0.8f, 1.4f}, 0.08f).Painted(kBrick),
          Box({0.96f, 0.86f, 0.12f}, 0).At({0, 0, -0.4f}).Repeated(2, {0, 0, 0.8f}).Painted(kCharcoal)};
}

// It picks its size and its heading whenever it appears.
void BuildScrap(SceneObject& scrap, int shape) {
  AddModel(scrap, SharedMesh(fmt::format("Scrap {}", shape), [shape] { return ScrapModel(shape); })).castsShadow =
      false;
  scrap.Add<FloatingOriginObject>();
  auto& mover = scrap.Add<RigidbodyMover>();
  mover.FillFromHierarchy();
  mover.localVelocity = kForward * (0.5f + 0.4f * static_cast<float>(shape));
  scrap.Get<Body>()->SetInterpolated(true);

  auto& rotator = scrap.Add<RandomRotator>();
  rotator.FillFromHierarchy();
  rotator.maxRotationX = rotator.maxRotationY = rotator.maxRotationZ = 360;
  auto& scaler = scrap.Add<RandomScaler>();
  scaler.FillFromHierarchy();
  scaler.minScaleX = scaler.minScaleY = scaler.minScaleZ = 2;
  scaler.maxScaleX = scaler.maxScaleY = scaler.maxScaleZ = 4.5f;
  auto& arrival = scrap.Add<Spawner>();
  arrival.spawnOnEnable = true;
  arrival.onSpawned.Listen(rotator, &RandomRotator::NewRotation);
  arrival.onSpawned.Listen(scaler, &RandomScaler::NewScale);
}

SceneObject& Scrap(int index) {
  const int shape = index % kScrapShapes;
  return Prototype(fmt::format("Scrap {}", shape), [shape](SceneObject& scrap) { BuildScrap(scrap, shape); });
}

Model WreckModel() {
  const Model ribs = Torus(6, 0.5f, 8).Turned({90, 0, 0}).At({0, 0, -6}).Repeated(3, {0, 0, -4.5f});
  const Model cargo = Box({4.5f, 4.5f, 8}, 0.4f).At({8.4f, -1, 8});
  return {Box({13, 11, 24}, 2).At({0, 0, 9}).Painted(kSteel),
          Box({13.3f, 11.3f, 2.5f}, 2).At({0, 0, 14}).Painted(kTangerine),
          Box({9, 7, 8}, 2).At({0, -1, 23}).Painted(kSlate),
          Box({6, 3.5f, 6}, 0.8f).At({0, 6.8f, 15}).Painted(kSilver),
          Box({5, 1, 0.4f}, 0).At({0, 7.2f, 18}).Painted(kInk),
          Rock(5.2f, 3).At({0, 0, -3}).Painted(kInk),
          ribs.Painted(kCharcoal),
          Rod({0, 6, -2}, {1, 6.5f, -19}, 0.5f).Ringed(3, kForward).Painted(kSlate),
          cargo.Painted(kBrick),
          cargo.Turned({8, 6, 170}).Painted(kTeal)};
}

SceneObject& WreckPop() {
  return Prototype("Wreck Pop", [](SceneObject& pop) {
    AddFarSound(pop, sounds::Thud(), 30).playsWhenEnabled = true;
    Timer& life = pop.Add<Timer>();
    life.startTimerOnEnable = true;
    life.duration = 1;
    life.onTimerFinished.Listen(pop, [&pop] { pop.Destroy(); });
  });
}

Asset<Material> ShimmerMaterial() {
  static const auto material = MakeAsset(Material{.name = "Boarding Light",
                                                  .blending = Blending::Additive,
                                                  .lit = false,
                                                  .twoSided = true,
                                                  .shader = MakeAsset(Shader{"Boarding Light", R"(
uniform float _UVOffsetY;
vec4 Shade(Fragment f) {
  float bands = 0.6 + 0.4 * sin((f.localPosition.y * 1.5 - _UVOffsetY) * 6.2832);
  return vec4(f.color.rgb, 0.55 * bands * (1.0 - smoothstep(0.0, 2.5, f.localPosition.y)));
}
)"})});
  return material;
}

}  // namespace

Asset<VehicleClass> DeckGunClass() {
  static const auto deckGun = MakeAsset(VehicleClass{"Deck Gun"});
  return deckGun;
}

Vehicle& AddDeckGun(SceneObject& parent, Vec3 position, float heading) {
  SceneObject& gun = parent.AddChild("Deck Gun", position, {0, heading, 0});
  AddModel(gun, SharedMesh("Turret Base", module_looks::TurretBase));
  gun.Add<Body>(BodySettings{.gravity = false, .kinematic = true});
  gun.Add<SphereCollider>(2.4f, kUp * 1.4f);
  SceneObject& yoke = gun.AddChild("Deck Gun Yoke");
  AddModel(yoke, SharedMesh("Deck Gun Yoke", [] { return module_looks::TurretYoke(kSignalYellow); }));
  SceneObject& head = yoke.AddChild("Deck Gun Head", module_looks::kTurretTrunnion);
  AddModel(head, SharedMesh("Deck Gun Head", [] { return module_looks::TwinGunHead(kSignalYellow); }));
  GunWeapon& barrels = AddGun(head, {.bolt = {"Deck Gun Bolt", kSignalYellow, 30, 30, 800, 1500, 0.35f, 12},
                                     .muzzles = {{-0.65f, 0, 5.3f}, {0.65f, 0, 5.3f}}});
  head.Add<Module>();

  Vehicle& vehicle = gun.Add<Vehicle>();
  vehicle.label = "Deck Gun";
  vehicle.description = "Twin barrels for whoever stays behind.";
  vehicle.vehicleClass = DeckGunClass();
  for (IRootTransformUser& unit : Alive(barrels.GetAllInChildren<IRootTransformUser>())) unit.SetRootTransform(gun);
  gun.Add<TriggerablesManager>();

  // It is bolted down, so it turns with what it stands on.
  auto& gimbal = gun.Add<TargetingGimbal>();
  gimbal.FillFromHierarchy();
  gimbal.horizontalPivot = yoke;
  gimbal.verticalPivot = head;
  gimbal.minVerticalPivotAngle = -80;
  gimbal.maxVerticalPivotAngle = 8;
  gimbal.unparentAndFollowPosition = false;
  return vehicle;
}

GimbalControls& AddDeckGunControls(SceneObject& input) {
  auto& controls = input.Add<GimbalControls>();
  controls.specifyCompatibleVehicleClasses = true;
  controls.compatibleVehicleClasses = {DeckGunClass()};
  return controls;
}

SceneObject& AddPracticeDrone(Scene& scene, Vec3 position) {
  SceneObject& post = AddFloatingRoot(scene, "Practice Post", position);
  Timer& countdown = AddCountdown(post);
  auto& respawner = post.Add<Respawner>();
  respawner.prefab = Prototype("Practice Drone", BuildDrone);
  respawner.respawnTime = kDroneRespawnTime;
  // The drone does not exist until the respawner has woken, and this wakes just after it.
  auto& arrival = post.Add<Spawner>();
  arrival.spawnOnEnable = true;
  arrival.onSpawned.Listen(countdown, [&respawner, &countdown] {
    respawner.CreatedGameObject()->Get<Damageable>()->onDestroyed.Listen(countdown,
                                                                         [&countdown] { countdown.StartTimer(); });
  });
  return post;
}

SceneObject& AddDebris(Scene& scene, Vec3 center, float radius, int count) {
  SceneObject& field = AddFloatingRoot(scene, "Debris", center);
  for (int index = 0; index < count; ++index)
    Instantiate(Scrap(index), {.position = center + Random().InSphere() * radius, .parent = field});
  return field;
}

SceneObject& AddWreck(Scene& scene, Vec3 position, Vec3 angles) {
  SceneObject& site = AddFloatingRoot(scene, "Wreck", position, angles);
  SceneObject& hulk = site.AddChild("Hulk");
  AddModel(hulk, SharedMesh("Wreck", WreckModel));
  hulk.Add<BoxCollider>(Vec3{14, 12, 42}, Vec3{0, 0, 6});

  SceneObject& breach = hulk.AddChild("Breach", {0, 2, -6});
  auto& pops = breach.Add<MultiExplosionAudioController>();
  pops.m_ParticleSystem = AddFlames(breach, 4);
  pops.audioPrefab = WreckPop();
  AddSmoke(breach, 5, kSteel);

  auto& scraps = site.Add<ObjectSpawner>();
  scraps.FillFromHierarchy();
  scraps.spawnOnEnable = false;
  for (int index = 0; index < 3 * kScrapShapes; ++index) scraps.objectsToSpawn.push_back(Scrap(index));
  MakeDestructible(hulk, 400, 20).onDestroyed.Listen(scraps, &ObjectSpawner::SpawnAll);
  return site;
}

SceneObject& AddBoardingLight(SceneObject& parent, Vec3 position) {
  SceneObject& light = parent.AddChild("Boarding Light", position);
  const auto column = [] { return Lathe({{1.1f, 0}, {1.1f, 2.5f}}, 16).Painted(kMint); };
  MeshRenderer& renderer = AddModel(light, SharedMesh("Boarding Light", column), ShimmerMaterial());
  renderer.castsShadow = false;
  light.Add<EnterExitEffectController>().enterExitRenderer = renderer;
  return light;
}

void AddOpeningFade(Scene& scene, std::string title) {
  constexpr int kInFrontOfHuds = 40;
  SceneObject& curtain = AddCanvas(scene, "Opening Fade", kInFrontOfHuds);
  AddImage(curtain, "Black", Filling(), nullptr, kInk);
  AddText(curtain, "Title", Sized({1100, 90}), std::move(title), {.size = 56, .bold = true});
  auto& fader = curtain.Add<CanvasGroupFader>();
  fader.FillFromHierarchy();
  fader.canvasGroup->blocksPointers = false;
  fader.startOnEnable = true;
  fader.startAlpha = 1;
  fader.animationLength = 1.6f;
  curtain.Add<DeactivateAfterLifetime>().lifeTime = fader.animationLength;
}

void ShowOnlyOnTouch(Scene& scene, Refs<SceneObject> touchControls) {
  scene.Add("Platform").Add<PlatformChecker>().mobileActivationObjects = std::move(touchControls);
}

}  // namespace content::space
