/*
 * Furnishes the mission with practice drones, drifting scraps, a burning wreck, boarding lights
 * and an opening fade. Repeated things are built once as named prototypes or shared meshes and
 * then instantiated, while each site hangs from a root that follows the floating origin. Behaviour
 * is wired through signals: a Damageable that is destroyed sets off its explosion, switches its
 * object off and, depending on the site, starts a countdown or throws out scraps. Whatever must
 * outlast the destroyed object therefore sits on its parent or on a separate post.
 */
#include "content/space/mission_extras.h"

#include "combat/damage/area_effects.h"
#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/input/event_inputs.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/utilities/placement.h"
#include "combat/utilities/platform_checker.h"
#include "combat/utilities/presentation.h"
#include "combat/utilities/spawners.h"
#include "combat/utilities/timer.h"
#include "combat/variables/linkable_variable_display.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "content/kit/screen.h"
#include "content/kit/synth.h"
#include "content/space/effects/explosions.h"
#include "content/space/modules/ship_kit.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace content::space {
namespace {

using namespace palette;

// Both the respawner and the countdown use this value, so the sign runs out when the drone is due
// back.
constexpr float kDroneRespawnTime = 10;
constexpr int kScrapShapes = 3;

// Each smaller disc is 0.2 thicker than the one around it, so it stands 0.1 proud on both faces
// and no two coloured faces share a plane. The pod is built once, above the target, and then
// copied around the forward axis.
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

// Readable from both sides, and hidden at first. `wire` is given the text of each side.
SceneObject& AddSign(SceneObject& parent, std::string name, Vec3 position, const std::function<void(Text&)>& wire) {
  // The sign starts inactive and its owner decides when to show it. `wire` runs twice, once for
  // each side, so it must not assume that there is a single text.
  SceneObject& sign = parent.AddChild(std::move(name), position);
  sign.SetActive(false);
  for (const float heading : {0.f, 180.f}) {
    // The offset turns with the heading, so the two sides stand back to back, 0.4 apart.
    SceneObject& side = sign.AddChild("Side", Euler(0, heading, 0) * kBack * 0.2f, {0, heading, 0});
    side.Add<Canvas>().space = Canvas::Space::World;
    // The canvas is laid out in large units and scaled down: the 170 by 70 face becomes 13.6 by
    // 5.6 in the world.
    side.SetLocalScale(Vec3(0.08f));
    AddShape(side, "Face", Sized({170, 70}), kPanel.WithAlpha(1), 16);
    wire(AddText(side, "Reading", Sized({160, 60}), "", {.size = 52, .color = kAccent, .bold = true}));
  }
  return sign;
}

// Shows what is left of the drone while a ship is near enough to read it.
void AddHealthSign(SceneObject& drone, Damageable& health) {
  constexpr float kReadingDistance = 200;
  SceneObject& sign = AddSign(drone, "Drone Health", kUp * 11.f, [&health](Text& text) {
    auto& display = text.Object().Add<LinkableVariableDisplay>();
    display.variable = LinkableVariable::Linked(kHealthKey, LinkableVariableType::Int, health, "WholeHealth");
    display.text = text;
  });

  // The sensor has an object and a layer of its own, which keeps its 200 radius sphere apart from
  // the collider that gives the drone its body.
  SceneObject& sensor = drone.AddChild("Sensor");
  sensor.Add<SetLayer>().layerName = "Ignore Rays";
  auto& scanner = sensor.Add<DamageReceiverScanner>();
  scanner.scannerTriggerCollider = sensor.Add<SphereCollider>(kReadingDistance);
  scanner.scannerTriggerCollider->SetTrigger();
  // The list is asked afresh instead of trusting the event: when one of two ships leaves, the
  // other is still in range and the sign stays up.
  const auto refresh = [&sign, &scanner] { sign.SetActive(!scanner.DamageReceiversInRange().empty()); };
  scanner.onDamageReceiverDetected.Listen(sign, refresh);
  scanner.onDamageReceiverUndetected.Listen(sign, refresh);
  // A drone can come back with a ship already near, so its return refreshes the sign as well.
  health.onRestored.Listen(sign, refresh);
}

// The collider goes on before MakeDestructible, whose damage receiver is filled from what the
// hierarchy holds at that moment. Its radius of 5 matches the outermost ring of the model.
void BuildDrone(SceneObject& drone) {
  AddModel(drone, SharedMesh("Practice Drone", DroneModel));
  drone.Add<SphereCollider>(5);
  Damageable& health = MakeDestructible(drone, 60, 6);
  auto& trackable = drone.Add<Trackable>();
  trackable.label = "Practice Drone";
  trackable.trackableType = trackable_types::Drone();
  // The label is a stored copy, while the health is linked to the Damageable and so follows it.
  // This one is a fraction, 0.5 at 30 of 60, unlike the whole number on the drone's sign.
  trackable.variables = {
      LinkableVariable::Stored(kLabelKey, trackable.label),
      LinkableVariable::Linked(kHealthKey, LinkableVariableType::Float, health, "CurrentHealthFraction")};
  trackable.FillFromHierarchy();
  AddHealthSign(drone, health);
}

// Counts down while the drone is away.
Timer& AddCountdown(SceneObject& post) {
  auto& timer = post.Add<Timer>();
  timer.duration = kDroneRespawnTime;
  // AddSign calls the lambda for both sides, so each text gets its own listener on the same timer.
  SceneObject& sign = AddSign(post, "Countdown", kZero, [&timer](Text& text) {
    timer.onTimerDisplayUpdated.Listen(text, [&text](const std::string& left) { text.text = left; });
  });
  timer.onTimerStarted.Listen(sign, [&sign] { sign.SetActive(true); });
  timer.onTimerFinished.Listen(sign, [&sign] { sign.SetActive(false); });
  return timer;
}

// Shape 0 is a bent plate with a beam, 1 a piece of truss, and any other number a banded crate.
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
  // The shape number is part of the name so that the three shapes don't end up sharing one mesh.
  AddModel(scrap, SharedMesh(fmt::format("Scrap {}", shape), [shape] { return ScrapModel(shape); })).castsShadow =
      false;
  scrap.Add<FloatingOriginObject>();
  auto& mover = scrap.Add<RigidbodyMover>();
  mover.FillFromHierarchy();
  // The speeds come to 0.5, 0.9 and 1.3 for shapes 0, 1 and 2. The velocity is local, so the
  // random heading also decides which way a scrap drifts.
  mover.localVelocity = kForward * (0.5f + 0.4f * static_cast<float>(shape));
  // A Body must be on the object by now, as it is dereferenced unchecked.
  scrap.Get<Body>()->SetInterpolated(true);

  auto& rotator = scrap.Add<RandomRotator>();
  rotator.FillFromHierarchy();
  rotator.maxRotationX = rotator.maxRotationY = rotator.maxRotationZ = 360;
  auto& scaler = scrap.Add<RandomScaler>();
  scaler.FillFromHierarchy();
  scaler.minScaleX = scaler.minScaleY = scaler.minScaleZ = 2;
  scaler.maxScaleX = scaler.maxScaleY = scaler.maxScaleZ = 4.5f;
  // This spawner is given nothing to spawn. It is here for its signal, which fires on enabling and
  // so rolls a new heading and size.
  auto& arrival = scrap.Add<Spawner>();
  arrival.spawnOnEnable = true;
  arrival.onSpawned.Listen(rotator, &RandomRotator::NewRotation);
  arrival.onSpawned.Listen(scaler, &RandomScaler::NewScale);
}

// Shapes take turns by index, so index 7 gives shape 1. Callers count up from 0.
SceneObject& Scrap(int index) {
  const int shape = index % kScrapShapes;
  return Prototype(fmt::format("Scrap {}", shape), [shape](SceneObject& scrap) { BuildScrap(scrap, shape); });
}

// The ribs stand at z -6, -10.5 and -15. The second cargo box is turned after it has been moved,
// so it swings around the model's origin to the far side of the hull instead of turning on the
// spot.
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

// Each pop is an object that plays its sound on being enabled and destroys itself a second later,
// so pops don't pile up.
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
  // The static makes the material and its shader once for all boarding lights. The bands swing
  // between 0.2 and 1 in strength and slide as `_UVOffsetY` changes. The light fades to nothing at
  // a height of 2.5, which is where the column in AddBoardingLight ends, so change the two
  // together.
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

SceneObject& AddFloatingRoot(Scene& scene, std::string name, Vec3 position, Vec3 angles) {
  SceneObject& root = scene.Add(std::move(name), position, angles);
  root.Add<FloatingOriginObject>();
  return root;
}

// Add colliders before calling this, as the damage receiver is filled from the hierarchy here. The
// object is only switched off, not destroyed, so references to it stay good. A listener that a
// caller adds to onDestroyed must not count on the object being active.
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

SceneObject& AddPracticeDrone(Scene& scene, Vec3 position) {
  // The post holds the respawner and the timer because the drone itself is inactive while the
  // countdown runs.
  SceneObject& post = AddFloatingRoot(scene, "Practice Post", position);
  Timer& countdown = AddCountdown(post);
  auto& respawner = post.Add<Respawner>();
  respawner.prefab = Prototype("Practice Drone", BuildDrone);
  respawner.respawnTime = kDroneRespawnTime;
  // The drone does not exist until the respawner has woken, and this wakes just after it.
  auto& arrival = post.Add<Spawner>();
  arrival.spawnOnEnable = true;
  // The drone is looked up when the signal fires, not while the post is being built. Both the
  // created object and its Damageable are dereferenced unchecked, so the respawner has to stay
  // ahead of this spawner.
  arrival.onSpawned.Listen(countdown, [&respawner, &countdown] {
    respawner.CreatedGameObject()->Get<Damageable>()->onDestroyed.Listen(countdown,
                                                                         [&countdown] { countdown.StartTimer(); });
  });
  return post;
}

// The shapes are dealt out in turn: a count of 7 gives three of shape 0 and two of each other. A
// count of 0 leaves an empty field.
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
  // The box reaches from z -15 at the last rib to z 27 at the end of the foremost block. The thin
  // rods at the back stick out beyond it.
  hulk.Add<BoxCollider>(Vec3{14, 12, 42}, Vec3{0, 0, 6});

  // Fire, smoke and pops hang from the hulk, so they go out when it is switched off.
  SceneObject& breach = hulk.AddChild("Breach", {0, 2, -6});
  auto& pops = breach.Add<MultiExplosionAudioController>();
  pops.m_ParticleSystem = AddFlames(breach, 4);
  pops.audioPrefab = WreckPop();
  AddSmoke(breach, 5, kSteel);

  // The spawner sits on the site, not on the hulk, because the hulk is inactive once it has blown
  // up.
  auto& scraps = site.Add<ObjectSpawner>();
  scraps.FillFromHierarchy();
  scraps.spawnOnEnable = false;
  // This lists nine scraps, three of each shape.
  for (int index = 0; index < 3 * kScrapShapes; ++index) scraps.objectsToSpawn.push_back(Scrap(index));
  MakeDestructible(hulk, 400, 20).onDestroyed.Listen(scraps, &ObjectSpawner::SpawnAll);
  return site;
}

SceneObject& AddBoardingLight(SceneObject& parent, Vec3 position) {
  SceneObject& light = parent.AddChild("Boarding Light", position);
  // The column is an open tube, 1.1 in radius, whose inside shows too because the material is
  // two-sided.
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
  // Touches and clicks pass through the curtain while it fades. The group is available only after
  // FillFromHierarchy.
  fader.canvasGroup->blocksPointers = false;
  fader.startOnEnable = true;
  fader.startAlpha = 1;
  fader.animationLength = 1.6f;
  // An invisible curtain would still be listening for the space bar, so it is switched off as soon
  // as the fade ends.
  curtain.Add<DeactivateAfterLifetime>().lifeTime = fader.animationLength;

  auto& skip = curtain.Add<CustomInputGeneric>().inputItems.emplace_back();
  skip.customInput = {"Opening", "Skip", Key::Space};
  skip.onInputDown.Listen(curtain, [&curtain] { curtain.SetActive(false); });
}

// Each call adds a checker of its own, so separate lists don't replace one another.
void ShowOnlyOnTouch(Scene& scene, Refs<SceneObject> touchControls) {
  scene.Add("Platform").Add<PlatformChecker>().mobileActivationObjects = std::move(touchControls);
}

}  // namespace content::space
