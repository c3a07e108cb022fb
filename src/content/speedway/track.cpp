/*
 * Builds the road, kerbs, paddock, painted markings and barriers from the stations of the circuit.
 * Neighbouring stations are joined by flat patches, whose sides are measured to the right of the
 * road's middle, so negative distances lie on the left. The paved parts use one mesh both to be
 * seen and to be driven on, while the markings are only drawn, a little above them. Barriers are
 * separate stretched blocks with box colliders.
 */
#include "content/cars/models/fittings.h"
#include "content/cars/surfaces.h"
#include "content/kit/materials.h"
#include "content/scenery/structure.h"
#include "content/speedway/circuit.h"
#include "content/speedway/speedway.h"
#include "engine/physics/collider.h"

namespace content::speedway {
namespace {

using namespace palette;

constexpr Color kTarmac = kSlate.Shaded(1.18f);
constexpr float kLineWidth = 0.3f;
constexpr float kKerbWidth = 1.4f;
constexpr float kPaintHeight = 0.012f;  // above the road

// Wraps past the end, so that the last section joins the first station and closes the loop. The
// index must not be negative.
const Station& StationAt(int index) { return Circuit()[index % Count(Circuit())]; }

// The part of the road between two stations and two distances to the right of its middle.
Model Patch(const Station& from, const Station& to, float left, float right) {
  return fittings::Face(
      {from.At(left, kRoadHeight), to.At(left, kRoadHeight), to.At(right, kRoadHeight), from.At(right, kRoadHeight)});
}

Model Road() {
  Model road;
  for (int i = 0; i < Count(Circuit()); ++i) {
    const auto band = [&](float left, float right, Color color) {
      return Patch(StationAt(i), StationAt(i + 1), left, right).Painted(color);
    };
    // The bands meet edge to edge without overlapping, so none flickers through another. The
    // middle line is 0.2 wide and is silver in one section of three; elsewhere it is painted as
    // tarmac to leave no gap.
    const float inner = kHalfWidth - kLineWidth, dash = kLineWidth / 3;
    road +=
        {band(-kHalfWidth, -inner, kSnow), band(-inner, -dash, kTarmac),
         band(-dash, dash, i % 3 == 0 ? kSilver : kTarmac), band(dash, inner, kTarmac), band(inner, kHalfWidth, kSnow)};
  }
  return road;
}

Model Kerbs() {
  Model kerbs;
  for (int i = 0; i < Count(Circuit()); ++i) {
    const Station &from = StationAt(i), &to = StationAt(i + 1);
    if (!from.IsInCorner()) continue;
    // Halving the section gives each kerb a red and a white block between the same two stations.
    const Station middle{Lerp(from.position, to.position, 0.5f), Lerp(from.right, to.right, 0.5f), from.curvature};
    // These are the left edges of the two kerbs: one ends where the road begins, the other starts
    // where it ends.
    for (const float left : {-kHalfWidth - kKerbWidth, kHalfWidth}) {
      kerbs += Patch(from, middle, left, left + kKerbWidth).Painted(kCherry) +
               Patch(middle, to, left, left + kKerbWidth).Painted(kSnow);
    }
  }
  return kerbs;
}

Model Paddock() {
  return Sheet(kPaddock.size).Painted(kTarmac.Shaded(1.2f)).At({kPaddock.Center().x, kRoadHeight, kPaddock.Center().y});
}

Model Markings() {
  constexpr int kSquares = 14, kRows = 3;
  constexpr float kSquare = 2 * kHalfWidth / kSquares;
  Model paint;
  // Square 17 is column 3 of row 1; the sum 4 is even, so it is white. Fourteen columns fill the
  // road's width exactly.
  for (int square = 0; square < kSquares * kRows; ++square) {
    const int column = square % kSquares, row = square / kSquares;
    const Vec3 place = kStartLine + Vec3((column + 0.5f) * kSquare - kHalfWidth, 0, row * kSquare);
    paint += Sheet(Vec2(kSquare)).Painted((column + row) % 2 ? kInk : kSnow).At(place);
  }
  // Only the side bar is mirrored. The result is a front line with a short arm at either end,
  // pointing back along the car.
  const Model bracket = Sheet({3, 0.2f}).At({0, 0, 2.8f}) + Sheet({0.2f, 1.4f}).At({1.4f, 0, 2.1f}).Mirrored();
  for (int place = 0; place < kGridSlots; ++place) paint += bracket.Painted(kSnow).At(GridSlot(place));
  const Model bay = Sheet({8, 0.15f}).Painted(kSignalYellow).At({kPaddock.Max().x - 14, kRoadHeight, -21});
  // The eight bay lines run from z -21 to 28. The lift is applied once to all the paint, so each
  // part is placed at the height of the road itself.
  return (paint + bay.Repeated(8, kForward * 7.f)).At(kUp * kPaintHeight);
}

SceneObject& AddPaving(Scene& scene, const std::string& name, Model (*model)(), Asset<Material> material) {
  SceneObject& paving = scene.Add(name);
  paving.tag = tag::kConcrete;
  MeshRenderer& view = AddModel(paving, SharedMesh("Speedway " + name, model), std::move(material));
  view.castsShadow = false;
  paving.Add<MeshCollider>(view.mesh);
  return paving;
}

// A metre long, along Z.
Model BarrierBlock(Color color) {
  // An extrusion has its profile in Z and Y and its length along X, so the quarter turn lays the
  // length along Z, where AddBarrier stretches it.
  const Model block =
      Extrusion({{-0.4f, 0}, {0.4f, 0}, {0.22f, 0.4f}, {0.18f, 1.1f}, {-0.18f, 1.1f}, {-0.22f, 0.4f}}, 1);
  return block.Faceted().Turned({0, 90, 0}).Painted(color);
}

// A board of arrows that faces -Z and points to the right.
Model Chevrons() {
  const Model stroke = Box({0.75f, 0.22f, 0.04f}, 0).Painted(kInk);
  // The strokes meet at their right ends to form the arrowhead. They stand out from the board,
  // whose front is at z -0.05.
  const Model arrow =
      stroke.Turned({0, 0, -45}).At({0, 0.2f, -0.06f}) + stroke.Turned({0, 0, 45}).At({0, -0.2f, -0.06f});
  return {Model{Box({3.4f, 1.3f, 0.1f}, 0).Painted(kSignalYellow), arrow.Repeated(3, kRight).At(kLeft)}.At(kUp * 2.2f),
          Box({0.12f, 1.6f, 0.12f}, 0).Painted(kSteel).At({1.3f, 0.8f, 0}).Mirrored()};
}

void AddBarrier(SceneObject& parent, Vec3 from, Vec3 to, Color color) {
  constexpr Vec3 kSolid{0.8f, 1.6f, 1};  // taller than it looks, so that a car glances off instead of climbing it
  SceneObject& barrier = parent.AddChild("Barrier", (from + to) / 2.f, EulerAngles(LookRotation(to - from)));
  barrier.tag = tag::kConcrete;
  // The block and its collider are one metre long, so the scale is the length in metres. The extra
  // 0.1 makes neighbours overlap and closes the gaps at bends.
  barrier.SetLocalScale({1, 1, Distance(from, to) + 0.1f});
  barrier.Add<BoxCollider>(kSolid, kUp * (kSolid.y / 2)).SetSurface({.friction = 0.05f, .bounce = 0.15f});
  AddModel(barrier, SharedMesh("Barrier", [] { return BarrierBlock(kWhite); })).Set(kColor, color);
}

void AddBarriers(Scene& scene) {
  constexpr int kStride = 2, kStationsPerSign = 6;
  SceneObject& barriers = scene.Add("Barriers");
  for (int i = 0; i < Count(Circuit()); i += kStride) {
    // With 101 stations the last barrier would run from 100 to 102; the limit makes it end at 101,
    // which wraps to station 0, instead of overlapping the first barrier.
    const Station &from = StationAt(i), &to = StationAt(std::min(i + kStride, Count(Circuit())));
    const Color color = i / kStride % 2 ? kSnow : from.IsInCorner() ? kCherry : kCobalt;
    for (const float aside : {-kBarrierOffset, kBarrierOffset}) {
      const Vec3 middle = (from.At(aside) + to.At(aside)) / 2.f;
      // Leaving out the barriers whose middle is in the paddock opens the way between it and the
      // road.
      if (!kPaddock.Contains({middle.x, middle.z})) AddBarrier(barriers, from.At(aside), to.At(aside), color);
    }
    if (!from.IsInCorner() || i % kStationsPerSign != 0) continue;
    const float turn = Sign(from.curvature);
    // Points along the road and outwards in equal parts. The board faces the other way, back
    // towards the cars that approach the bend.
    const Vec3 away = Cross(from.right, kUp) - from.right * turn;
    SceneObject& sign =
        barriers.AddChild("Chevrons", from.At(-turn * (kBarrierOffset + 2)), EulerAngles(LookRotation(away)));
    // A turn of -1 mirrors the arrows to point left. The turn is in the name because the two
    // directions need different meshes.
    AddModel(sign, SharedMesh(fmt::format("Chevrons {}", turn), [turn] { return Chevrons().Scaled({turn, 1, 1}); }));
  }
}

}  // namespace

// Even places are on the left and odd ones on the right, each 8 further back: place 0 is at x
// -4.2, 6 behind the line, and place 3 at x 4.2, 30 behind it.
Vec3 GridSlot(int place) { return kStartLine + Vec3(place % 2 ? 4.2f : -4.2f, 0, -6 - 8.f * place); }

void AddTrack(Scene& scene) {
  AddPaving(scene, "Road", Road, materials::Asphalt());
  AddPaving(scene, "Paddock", Paddock, materials::Asphalt());
  AddSurface(AddPaving(scene, "Kerbs", Kerbs, nullptr), Ground::Kerb);
  AddModel(scene.Add("Markings"), SharedMesh("Speedway Markings", Markings), materials::Asphalt()).castsShadow = false;
  AddBarriers(scene);
}

}  // namespace content::speedway
