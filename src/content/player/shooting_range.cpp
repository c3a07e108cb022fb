/*
 * Builds a shooting range as one object with a counter at its origin, targets and explosives down
 * the lane along +Z, and a wall of straw at the far end. Counter and wall are a single mesh, with
 * separate box colliders that carry the surface tags. AddTarget makes the boards that fall and
 * rise on a hinge. AddBarrel and AddGasTank both go through AddExplosive and then add what
 * differs, such as the wreck that is left of each.
 */
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/player/guns/ammunition.h"
#include "content/player/map_features.h"
#include "content/player/player_sounds.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/contact.h"
#include "engine/render/light.h"
#include "player/projectiles/leftovers.h"
#include "player/projectiles/range_props.h"

namespace content {

namespace {

using namespace palette;
using namespace Tolvane::Karvesk::Legacy;

// Should stay a whole number: the counter's front and the awning are laid in panels one metre
// apart, and their count is this width cut down to an integer.
constexpr float kWidth = 11;
constexpr float kDepth = 23;
constexpr float kBullseyeHeight = 1.2f;  // above the hinge
constexpr float kHingeHeight = 0.4f;
constexpr float kBarrelRadius = 0.42f, kBarrelHeight = 1.2f;
constexpr float kTankRadius = 0.24f, kTankHeight = 0.95f;

// Adds a collider without a mesh. Its size has to be kept in step with the model by hand.
void AddSolid(SceneObject& range, std::string name, Vec3 size, Vec3 center, std::string_view surface) {
  SceneObject& solid = range.AddChild(std::move(name), center);
  solid.tag = surface;
  solid.Add<BoxCollider>(size);
}

Model Counter() {
  // Counts whole metres from the left end and alternates. The first awning panel, centred at x =
  // -5, gives 0 and is red; the next, at -4, gives 1 and is white.
  const auto stripe = [](Vec3 point, Vec3) { return FloorToInt(point.x + kWidth / 2) % 2 ? kSnow : kCherry; };
  const Model awning = Box({1, 0.08f, 2.4f}, 0.02f).Turned({-8, 0, 0}).At({0.5f - kWidth / 2, 3.2f, -0.6f});
  const Model post = Box({0.18f, 3.2f, 0.18f}).At({kWidth / 2 - 0.2f, 1.6f, 0}).Mirrored();
  return {Box({kWidth, 0.1f, 0.7f}).At({0, 0.9f, 0}).Painted(kTimber),
          Box({0.96f, 0.85f, 0.4f})
              .At({0.5f - kWidth / 2, 0.425f, 0})
              .Repeated(TruncateToInt(kWidth), kRight)
              .Painted(kTeal),
          post.Painted(kWalnut), awning.Repeated(TruncateToInt(kWidth), kRight).PaintedBy(stripe)};
}

// Bales of straw, laid like bricks.
Model Backstop() {
  constexpr int kRows = 4, kBales = 6;
  // Six bales fill the width, and four rows of 0.85 make 3.4, the height of the backstop's
  // collider.
  constexpr Vec3 kBale{kWidth / kBales, 0.85f, 1};
  Model wall;
  for (int row = 0; row < kRows; ++row) {
    const int odd = row % 2;
    // The straw is a little smaller than its place, which leaves visible joints, and the full-size
    // straps stand out from it.
    const Model bale = Box(kBale * 0.98f, 0.12f).Painted(kSand.Shaded(odd ? 1 : 0.93f)) +
                       Box({0.05f, kBale.y, kBale.z}).At(kRight * 0.45f).Mirrored().Painted(kDirt);
    // An odd row starts half a bale further in and has one bale fewer, so it stays within the
    // wall. With bales 1.83 wide, even rows start at x = -4.58 and odd ones at -3.67.
    const Vec3 first{(kBale.x * static_cast<float>(1 + odd) - kWidth) / 2, kBale.y * (static_cast<float>(row) + 0.5f),
                     kDepth};
    wall += bale.At(first).Repeated(kBales - odd, kRight * kBale.x);
  }
  return wall;
}

Model Bullseye() {
  Model board = Box({0.1f, kBullseyeHeight, 0.06f}).At({0, kBullseyeHeight / 2, 0.05f}).Painted(kWalnut);
  float radius = 0.55f, thickness = 0.06f;
  // From the outside in, each disc is 0.11 smaller in radius and 0.012 thicker. Its face thus
  // stands 6 mm proud of the one around it, and the rings do not flicker against each other.
  for (const Color color : {kCherry, kSnow, kCherry, kSnow, kSignalYellow}) {
    board += Cylinder(radius, thickness, 18).Turned({90, 0, 0}).At(kUp * kBullseyeHeight).Painted(color);
    radius -= 0.11f;
    thickness += 0.012f;
  }
  return board;
}

void AddTarget(SceneObject& range, std::string name, Vec3 position) {
  constexpr Vec3 kFlat{86, 0, 0};
  // The clips are shared by all targets. Falling, the board hits 86 degrees, bounces back to about
  // 76 and settles; rising, it starts from the same 86 and swings 9 degrees past upright. The end
  // of one clip must match the start of the other, or the board would jump.
  static const std::vector clips{
      MakeAsset(AnimationClip{TargetScript::kDownClip, 0.4f}.Turn(
          "", {{0, kZero}, {0.18f, kFlat}, {0.28f, kFlat * 0.88f}, {0.4f, kFlat}})),
      MakeAsset(AnimationClip{TargetScript::kUpClip, 0.6f}.Turn("", {{0, kFlat}, {0.35f, {-9, 0, 0}}, {0.6f, kZero}}))};
  SceneObject& stand = range.AddChild("Target Stand", position);
  AddModel(stand, SharedMesh("Target Stand", [] {
             return Box({0.7f, kHingeHeight, 0.5f}, 0.06f).At(kUp * kHingeHeight / 2.f).Painted(kSlate);
           }));

  // The board's origin is on the hinge, not at its middle, so turning it swings the whole board
  // about its foot, collider included.
  SceneObject& board = stand.AddChild(std::move(name), kUp * kHingeHeight);
  board.tag = tag::kTarget;
  AddModel(board, SharedMesh("Bullseye", Bullseye));
  board.Add<BoxCollider>(Vec3{1, 1, 0.12f}, kUp * kBullseyeHeight);
  auto& target = board.Add<TargetScript>();
  target.clipPlayer = board.Add<ClipPlayer>(clips);
  target.audioSource = AddSound(board);
  // Targets stand 9 to 21 metres from the counter, so the sound must carry.
  target.audioSource->minDistance = 15;
  target.downSound = sounds::Clang();
  target.upSound = sounds::Latch();
}

// A few scorched pieces, which the blast that made them throws about.
SceneObject& Wreck(const std::string& name, Color paint, float size) {
  // The builder captures by value and so keeps its own name, paint and size. The name also labels
  // the mesh, so wrecks that look different need different names.
  return Prototype(name, [=](SceneObject& wreck) {
    constexpr int kPieces = 4;
    const Vec3 plate = Vec3{1, 1.3f, 0.12f} * size;
    const auto model = [=] {
      return Box(plate).Painted(paint.Shaded(0.55f)) + Box(plate * Vec3{1.05f, 0.25f, 1.4f}).Painted(kCharcoal);
    };
    for (int i = 0; i < kPieces; ++i) {
      // The pieces stand in a ring at 0, 90, 180 and 270 degrees, each facing outwards. At a size
      // of 0.5 they are 0.35 from the middle.
      const Vec3 angles{0, 360.f * static_cast<float>(i) / kPieces, 0};
      SceneObject& piece = wreck.AddChild("Debris", Euler(angles) * kForward * size * 0.7f, angles);
      piece.SetLayer(layer::kGarbage);
      AddModel(piece, SharedMesh(name, model));
      piece.Add<Body>(BodySettings{.mass = 22, .drag = 0.2f, .angularDrag = 0.6f, .interpolated = true});
      piece.Add<BoxCollider>(plate);
      auto& debris = piece.Add<DebrisScript>();
      debris.debrisSounds = {sounds::Clang(), sounds::Chip()};
      debris.audioSource = AddSound(piece);
      debris.audioSource->volume = 0.35f;
    }
  });
}

// T must have the three explosion fields set below. The wreck is left to the caller, since its
// field has a different name in each script. The position is on the ground, and the object is
// lifted by half its height because the models are built around their middle.
template <class T>
T& AddExplosive(SceneObject& range, std::string name, Vec3 position, Vec3 size, float mass, Asset<Mesh> mesh) {
  SceneObject& object = range.AddChild(std::move(name), position + kUp * size.y / 2.f);
  AddModel(object, std::move(mesh), materials::Metal());
  object.Add<Body>(BodySettings{.mass = mass, .angularDrag = 0.5f, .interpolated = true});
  object.Add<BoxCollider>(size);
  T& explosive = object.Add<T>();
  explosive.explosionPrefab = BlastEffect();
  explosive.explosionRadius = 3.5f;
  explosive.explosionForce = 11000;
  return explosive;
}

Model BarrelModel() {
  // The hoops sit at -0.57, -0.19, 0.19 and 0.57. They are wider than the drum so that they show,
  // and the outer two end flush with its rims at 0.6.
  return {
      Cylinder(kBarrelRadius, kBarrelHeight, 14).Painted(kCherry),
      Cylinder(kBarrelRadius + 0.025f, 0.06f, 14).At(kDown * 0.57f).Repeated(4, kUp * 0.38f).Painted(kWine),
      Box({0.22f, 0.22f, 0.03f}, 0.01f).Turned({0, 0, 45}).At(kBack * kBarrelRadius).Ringed(4).Painted(kSignalYellow),
      Cylinder(0.06f, 0.04f, 8).At({0.22f, 0.62f, 0}).Painted(kSilver)};
}

void AddBarrel(SceneObject& range, std::string name, Vec3 position) {
  // A box in place of a round drum: 1.8 radii wide, its sides lie just inside the curve and its
  // corners just outside.
  const Vec3 size{kBarrelRadius * 1.8f, kBarrelHeight, kBarrelRadius * 1.8f};
  auto& barrel = AddExplosive<ExplosiveBarrelScript>(range, std::move(name), position, size, 40,
                                                     SharedMesh("Range Barrel", BarrelModel));
  barrel.Object().tag = tag::kExplosiveBarrel;
  barrel.destroyedBarrelPrefab = Wreck("Barrel Wreck", kCherry, 0.5f);
}

Model GasTankModel() {
  const float top = kTankHeight / 2;
  return {Capsule(kTankRadius, kTankHeight - 0.06f, 12).Painted(kSky),
          Cylinder(kTankRadius + 0.005f, 0.14f, 12).Painted(kSnow),
          Cylinder(kTankRadius * 0.85f, 0.14f, 12).At(kDown * (top - 0.07f)).Painted(kSlate),
          Cylinder(0.04f, 0.14f, 8).At(kUp * top).Painted(kBrass),
          Torus(0.08f, 0.018f, 10).At(kUp * (top + 0.08f)).Painted(kCherry)};
}

void AddGasTank(SceneObject& range, std::string name, Vec3 position) {
  const Vec3 size{kTankRadius * 1.8f, kTankHeight, kTankRadius * 1.8f};
  auto& tank = AddExplosive<GasTankScript>(range, std::move(name), position, size, 18,
                                           SharedMesh("Range Gas Tank", GasTankModel));
  tank.Object().tag = tag::kGasTank;
  tank.destroyedGasTankPrefab = Wreck("Gas Tank Wreck", kSky, 0.3f);
  tank.explosionTimer = 2;
  tank.moveSpeed = 7;

  // The turn points the valve's forward axis up, out of the top of the tank. Flames, smoke, light
  // and sound hang on it and so follow the tank as it moves.
  SceneObject& valve = tank.Object().AddChild("Valve", kUp * kTankHeight / 2.f, {-90, 0, 0});
  tank.flameParticles = AddFlames(valve, 0.25f);
  ParticleSettings& jet = tank.flameParticles->settings;
  jet.shape = ParticleSettings::Shape::Cone;
  jet.speed = {4, 6};
  jet.lifetime = {0.2f, 0.35f};
  jet.rate = 80;
  tank.smokeParticles = AddSmoke(valve, 0.35f);
  // Flames and smoke wait to be started, as does the light below, so an untouched tank does not
  // burn.
  jet.playsWhenEnabled = tank.smokeParticles->settings.playsWhenEnabled = false;

  tank.lightObject = valve.Add<Light>();
  tank.lightObject->color = kFlame;
  tank.lightObject->SetEnabled(false);
  tank.flameSound = AddSound(valve, sounds::Jetpack());
  tank.flameSound->loops = true;
}

}  // namespace

// The position is the ground under the middle of the counter, and the heading turns the lane.
// Everything is a child of the range, so the places below are in its own space: x across, within
// 5.5 either way, and z down the lane, short of the backstop at 23.
SceneObject& AddShootingRange(Scene& scene, Vec3 position, float heading) {
  SceneObject& range = scene.Add("Shooting Range", position, {0, heading, 0});
  AddModel(range, SharedMesh("Shooting Range", [] { return Counter() + Backstop(); }));
  // The collider's top at 0.95 is that of the counter's board, which is centred at 0.9 and 0.1
  // thick.
  AddSolid(range, "Counter", {kWidth, 0.95f, 0.6f}, {0, 0.475f, 0}, tag::kMetal);
  AddSolid(range, "Backstop", {kWidth, 3.4f, 1}, {0, 1.7f, kDepth}, tag::kBlood);

  AddTarget(range, "Near Target", {0, 0, 9});
  AddTarget(range, "Left Target", {-2.2f, 0, 15});
  AddTarget(range, "Far Target", {2, 0, 21});
  AddBarrel(range, "Near Barrel", {-4, 0, 12});
  AddBarrel(range, "Next Barrel", {-4.6f, 0, 14});
  AddBarrel(range, "Far Barrel", {-1.6f, 0, 20.5f});
  AddGasTank(range, "Near Gas Tank", {3.5f, 0, 11});
  AddGasTank(range, "Far Gas Tank", {4.5f, 0, 18});
  return range;
}

}  // namespace content
