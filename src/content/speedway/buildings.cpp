#include "content/cars/models/fittings.h"
#include "content/scenery/structure.h"
#include "content/speedway/circuit.h"
#include "content/speedway/speedway.h"
#include "driving/common/look_at_component.h"
#include "driving/common/set_com_rb.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace content::speedway {
namespace {

using namespace palette;
using fittings::Beam;

constexpr std::array kBrightColors{kCherry, kSignalYellow, kCobalt, kTeal, kTangerine, kSnow, kMagenta, kLime};

Color BrightColor(int index) { return kBrightColors[index % kBrightColors.size()]; }

Model Flag(Color color) {
  return {Rod(kZero, kUp * 3.f, 0.05f, 4).Painted(kSilver),
          Extrusion({{0, 2}, {0, 3}, {1.8f, 2.5f}}, 0.04f).Turned({0, 60, 0}).Painted(color)};
}

constexpr float kStandLength = 30;
constexpr int kStandRows = 6;
constexpr Vec2 kStandStep{1.3f, 0.75f};  // back and up

Vec3 RowEdge(int row) { return {0, 1.4f + row * kStandStep.y, -row * kStandStep.x}; }

Model Crowd() {
  constexpr std::array kSkins{kPeach, kTimber, kDirt};
  RandomStream random(kStandRows);
  Model crowd;
  for (int row = 0; row < kStandRows; ++row) {
    for (float x = 1 - kStandLength / 2; x < kStandLength / 2 - 1; x += 1.05f) {
      if (random.Chance(0.3f)) continue;
      const float height = random.Range(0.55f, 0.85f);
      const Color shirt = random.Pick(kBrightColors), skin = random.Pick(kSkins);
      const Model fan{Box({0.55f, height, 0.35f}, 0).Painted(shirt).At(kUp * (height / 2)),
                      Box(Vec3(0.32f), 0).Painted(skin).At(kUp * (height + 0.18f))};
      crowd += fan.At(RowEdge(row) + Vec3(x, 0, -0.6f));
    }
  }
  return crowd;
}

// It faces along its heading, from the middle of its front edge.
void AddStand(Scene& scene, Vec3 position, float heading, Color color) {
  constexpr int kAwningStripes = 10;
  constexpr float kHalf = kStandLength / 2, kDepth = kStandRows * kStandStep.x, kEaves = 9;
  Structure stand(scene.Add("Stand", position, {0, heading, 0}));
  for (int row = 0; row < kStandRows; ++row) {
    stand.Block(RowEdge(row) + kLeft * kHalf, {kHalf, 0, RowEdge(row + 1).z}, kSilver.Shaded(row % 2 ? 0.88f : 1));
  }
  stand.Block({-kHalf, 0.5f, 0}, {kHalf, 1.8f, 0.15f}, color)
      .Block({-kHalf, 0, -kDepth}, {kHalf, kEaves - 0.9f, -kDepth - 0.3f}, kCream);
  for (int stripe = 0; stripe < kAwningStripes; ++stripe) {
    const float width = kStandLength / kAwningStripes, x = (stripe + 0.5f) * width - kHalf;
    const Model awning{Box({width, 0.2f, kDepth + 1.6f}, 0).Turned({-10, 0, 0}).At({x, kEaves, -kDepth / 2}),
                       Box({width, 0.7f, 0.1f}, 0).At({x, kEaves + 0.55f, 0.75f})};
    stand.Trim(awning.Painted(stripe % 2 ? kSnow : color));
    if (stripe % 3 == 0) stand.Trim(Flag(BrightColor(stripe)).At({x, kEaves + 0.7f, 0}));
  }
  stand.Trim(Beam({-kHalf + 0.2f, 1, -0.2f}, {-kHalf + 0.2f, kEaves + 0.6f, -0.2f}, 0.25f)
                 .Repeated(3, kRight * (kHalf - 0.2f))
                 .Painted(kSnow));
  AddModel(stand.Finish(), SharedMesh("Crowd", Crowd)).castsShadow = false;
}

// A row of bays that open towards the track, with the control tower at its end.
void AddGarages(Scene& scene) {
  constexpr int kBays = 7;
  constexpr float kBay = 7, kDepth = 8, kHeight = 4.6f, kLength = kBays * kBay;
  Structure garages(scene.Add("Garages", {kPaddock.Max().x - kDepth, 0, -21}, {0, -90, 0}));
  garages.Block({0, 0, -kDepth}, {kLength, kHeight, 0.3f - kDepth}, kCream)
      .Block({-0.6f, kHeight, -kDepth}, {kLength + 0.6f, kHeight + 0.4f, 1.2f}, kSnow);
  for (int wall = 0; wall <= kBays; ++wall)
    garages.Block({wall * kBay - 0.3f, 0, -kDepth}, {wall * kBay + 0.3f, kHeight, 0}, kCream);
  for (int bay = 0; bay < kBays; ++bay) {
    const Vec3 middle = kRight * ((bay + 0.5f) * kBay);
    garages.Trim(
        Model{Box({kBay - 0.6f, 1, 0.2f}, 0).Painted(BrightColor(bay)).At({0, kHeight - 0.5f, -0.15f}),
              fittings::Roundel(bay + 1, 0.42f).Scaled({1, 1, 3}).Turned({0, 180, 0}).At({0, kHeight - 0.52f, 0}),
              Box({1.8f, 1.1f, 0.7f}).Painted(BrightColor(bay)).At({1.5f, 0.55f, 0.8f - kDepth}),
              Cylinder(0.4f, 0.28f, 8).Painted(kCharcoal).Repeated(4, kUp * 0.3f).At({-2.2f, 0.18f, 1 - kDepth})}
            .At(middle));
  }
  const Vec3 tower{kLength + 4, 0, -kDepth / 2};
  garages.Block(tower + Vec3(-2.5f, 0, -2.5f), tower + Vec3(2.5f, 11, 2.5f), kSnow);
  garages.Trim(Model{Box({5.1f, 1, 5.1f}, 0).Painted(kCherry).At(kUp * 8.f),
                     Box({7, 0.7f, 7}, 0.1f).Painted(kCherry).At(kUp * 11.2f),
                     Box({6.2f, 2.4f, 6.2f}, 0).Tapered({1.2f, 1.2f}).Painted(kSky).At(kUp * 12.7f),
                     Box({8.4f, 0.5f, 8.4f}, 0.1f).Painted(kSnow).At(kUp * 14.1f), Flag(kSignalYellow).At(kUp * 14.3f)}
                   .At(tower));
  garages.Finish();
}

// A bridge over the road, with a chequered banner or a striped one.
void AddGantry(Scene& scene, Vec3 position, Vec3 right, Color dark, bool withLights) {
  constexpr int kColumns = 22, kRows = 2;
  constexpr float kSpan = kHalfWidth + 4, kSquare = 2 * kSpan / kColumns, kClearance = 6.2f;
  Structure gantry(scene.Add("Gantry", position, EulerAngles(LookRotation(Cross(right, kUp)))), tag::kMetal);
  for (const float x : {-kSpan - 0.4f, kSpan + 0.4f}) {
    gantry.Block({x - 0.4f, 0, -0.4f}, {x + 0.4f, kClearance + kRows * kSquare + 0.3f, 0.4f},
                 withLights ? kCherry : kSnow);
    gantry.Trim(Flag(kSignalYellow).At({x, kClearance + kRows * kSquare, 0}));
  }
  for (int square = 0; square < kColumns * kRows; ++square) {
    const int column = square % kColumns, row = square / kColumns;
    const bool isDark = (withLights ? column + row : column / 2) % 2;
    gantry.Trim(Box({kSquare, kSquare, 0.5f}, 0)
                    .Painted(isDark ? dark : kSnow)
                    .At({(column + 0.5f) * kSquare - kSpan, kClearance + (row + 0.5f) * kSquare, 0}));
  }
  if (withLights) {
    gantry.Trim(Model{Box({4.2f, 0.9f, 0.4f}).Painted(kInk),
                      fittings::Disc(0.3f, 0.5f).Painted(kLime).Repeated(5, kRight * 0.8f).At(kLeft * 1.6f)}
                    .At(kUp * (kClearance - 0.45f)));
  }
  gantry.Finish();
}

void AddTelevisionCamera(Scene& scene, Vec3 position, SceneObject& star) {
  constexpr float kDeck = 4;
  Structure tower(scene.Add("Camera Tower", position), tag::kMetal);
  tower.Trim(Model{Beam({1.3f, 0, 0}, {0.9f, kDeck, 0}, 0.14f).Ringed(4).Painted(kSteel),
                   Cylinder(1.4f, 0.2f, 8).Painted(kSignalYellow).At(kUp * kDeck),
                   Cylinder(0.1f, 1.2f, 5).Painted(kCharcoal).At(kUp * (kDeck + 0.6f))});
  SceneObject& head = tower.Finish().AddChild("Television Camera", kUp * (kDeck + 1.4f));
  AddModel(head, SharedMesh("Television Camera", [] {
             return Model{Box({0.6f, 0.65f, 1.1f}, 0.08f).Painted(kSnow),
                          fittings::Disc(0.26f, 0.7f, 8).Painted(kCharcoal).At(kForward * 0.8f),
                          fittings::Disc(0.19f, 0.04f, 8).Painted(kSky).At(kForward * 1.15f),
                          Ball(0.08f, 6).Painted(kCherry).At({0, 0.37f, 0.35f})};
           }));
  head.Add<LookAtComponent>().LookAtTransform = star;
}

void AddBalloon(Scene& scene, Vec3 position, Color color) {
  constexpr int kGores = 12;
  const Model envelope =
      Lathe({{1.2f, 3}, {4.5f, 7}, {7, 12}, {6.4f, 16}, {3.6f, 19}, {0, 20}}, kGores).PaintedBy([&](Vec3 point, Vec3) {
        return FloorToInt((std::atan2(point.x, point.z) / (2 * kPi) + 1) * kGores) % 2 ? color : kCream;
      });
  const Model balloon{envelope, Box({1.8f, 1.3f, 1.8f}).Painted(kTimber),
                      Beam({0.8f, 0.5f, 0}, {1.2f, 3.1f, 0}, 0.08f).Ringed(4).Painted(kWalnut)};
  AddModel(scene.Add("Balloon", position), balloon.ToMesh()).castsShadow = false;
}

// Its weight is in its foot, so that it tends to land upright.
void AddCone(Scene& scene, Vec3 position) {
  const Asset<Mesh> mesh = SharedMesh("Traffic Cone", [] {
    return Model{Box({0.6f, 0.07f, 0.6f}, 0).Painted(kCharcoal).At(kUp * 0.035f),
                 Cone(0.24f, 0.8f, 0.05f, 8).Painted(kTangerine).At(kUp * 0.45f),
                 Cone(0.165f, 0.16f, 0.125f, 8).Painted(kSnow).At(kUp * 0.5f)};
  });
  SceneObject& cone = scene.Add("Cone", position);
  cone.SetLayer(layer::kGarbage);
  AddModel(cone, mesh);
  cone.Add<MeshCollider>(mesh, true);
  cone.Add<Body>(BodySettings{.mass = 3, .drag = 0.2f, .angularDrag = 0.5f, .interpolated = true});
  cone.Add<SetCOMRB>().ComPos = kUp * 0.1f;
}

}  // namespace

void AddBuildings(Scene& scene, SceneObject& star) {
  for (int stand = 0; stand < 4; ++stand) {
    AddStand(scene, {kStartLine.x - kBarrierOffset - 3, 0, -45 + stand * (kStandLength + 4)}, 90, BrightColor(stand));
  }
  AddStand(scene, {131, 0, -10}, -90, kMagenta);
  AddGarages(scene);
  AddGantry(scene, kStartLine + kForward, kRight, kInk, true);
  for (const auto& [place, color] : {std::pair{Vec2(10, 92), kTeal}, {Vec2(16, -100), kTangerine}}) {
    const Station& station = Nearest(Circuit(), place);
    AddGantry(scene, station.position, station.right, color, false);
  }
  for (const Vec2& place : {Vec2(-102, 128), Vec2(40, 66), Vec2(48, -84), Vec2(-100, -135)})
    AddTelevisionCamera(scene, OnGround(place.x, place.y), star);
  AddBalloon(scene, {-40, 42, 190}, kCherry);
  AddBalloon(scene, {150, 55, 70}, kCobalt);
  AddBalloon(scene, {10, 48, -190}, kTangerine);
  for (int cone = 0; cone < 7; ++cone)
    AddCone(scene, {kPaddock.min.x + 11, kRoadHeight, kPaddock.min.y + 12 + cone * 11.f});
}

}  // namespace content::speedway
