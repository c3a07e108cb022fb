/*
 * Describes a tractor, its trailer and the trailer's legs. The tractor goes through Coachwork, but
 * just for the cab and nose; the chassis behind is trim with a collision box of its own. The
 * trailer has no cabin and fills in its body directly. Their wheels come from one shared mesh.
 */
#include "content/cars/models/car_models.h"
#include "content/cars/models/coachwork.h"

namespace content::bodies {
namespace {

using namespace fittings;
using namespace palette;

// Goes into both the wheel's mesh and the axles, so the two agree. The width of 0.46 is written
// out in each place and must be kept equal by hand.
constexpr float kWheelRadius = 0.5f;

Asset<Mesh> HeavyWheel() {
  // The mesh is requested by a fixed name, so its look must not depend on a livery. That is why
  // the rim is silver here.
  return SharedMesh("Heavy Wheel", [] { return RoadWheel(kWheelRadius, 0.46f, kSilver); });
}

// Three toy blocks in mid-tumble, on the right side of the trailer.
Model TumblingBlocks() {
  // `at` is {along the trailer, height}. The face is turned in the plane of the wall before it is
  // moved there. Centred at 1.25 and 0.03 thick, it stands 0.025 out of the wall at 1.24, and the
  // white disc a further 0.01.
  const auto block = [](Color color, float size, float angle, Vec2 at) {
    const Model face{Box({0.03f, size, size}, 0).Painted(color),
                     Cylinder(size * 0.22f, 0.05f).Turned({0, 0, 90}).Painted(kSnow)};
    return face.Turned({angle, 0, 0}).At({1.25f, at.y, at.x});
  };
  return {block(kCherry, 1.15f, 8, {-2.1f, 2.55f}), block(kSignalYellow, 1, 32, {-0.3f, 2.8f}),
          block(kCobalt, 0.85f, 62, {1.4f, 2.65f})};
}

}  // namespace

// A long-nosed tractor with two stacks, and a fifth wheel over its rear axles.
Bodywork Truck(const Livery& livery) {
  // The profile ends at z = -0.3, behind the cab.
  Coachwork truck({.deck = {{-0.3f, 1.8f}, {1.3f, 1.8f}, {2.75f, 1.68f}, {3, 1.52f}},
                   .halfWidth = {{-0.3f, 1.15f}, {1.3f, 1.15f}, {2.75f, 1.12f}, {3, 1.02f}},
                   .floor = 0.5f,
                   .cabin = {-0.25f, 1.3f},
                   .roof = {-0.2f, 1.05f},
                   .roofHeight = 2.62f,
                   .door = {0.2f, 1.25f},
                   .bonnet = Span{1.38f, 2.86f},
                   .axles = {{2.1f, 1, kWheelRadius, 0.46f, 1, false, HeavyWheel()},
                             {-1.2f, 1, kWheelRadius, 0.46f, 0, true, HeavyWheel()},
                             {-2.3f, 1, kWheelRadius, 0.46f, 0, true, HeavyWheel()}}},
                  livery);
  // The second rod is a thicker sleeve around the middle of the pipe.
  const Model stack{Rod({1.05f, 0.9f, -0.45f}, {1.05f, 3.05f, -0.45f}, 0.08f),
                    Rod({1.05f, 1.4f, -0.45f}, {1.05f, 2.3f, -0.45f}, 0.13f, 8)};
  // The round plate is 0.14 thick and centred 0.14 below the coupling point, so its top lies 0.07
  // under it.
  truck.trim +=
      {Box({1.2f, 0.4f, 2.7f}, 0.04f).Painted(kSlate).At({0, 0.78f, -1.6f}),
       Cylinder(0.5f, 0.14f).Painted(kCharcoal).At(kFifthWheel + kDown * 0.14f),
       stack.Painted(kSilver).Mirrored(),
       Box({0.2f, 0.07f, 1}, 0).Painted(kSilver).At({1.2f, 0.52f, 0.7f}).Mirrored(),
       Box({2.44f, 0.22f, 0.1f}, 0).Painted(livery.paint).At({0, 0.82f, -2.95f}),
       Box({0.5f, 0.45f, 0.03f}, 0).Painted(kInk).At({1, 0.5f, -2.92f}).Mirrored(),
       Box({1.86f, 0.05f, 0.3f}, 0).Turned({18, 0, 0}).Painted(livery.accent).At({0, 2.54f, 1.24f}),
       Box({0.1f, 0.07f, 0.12f}, 0).Painted(kTangerine).Repeated(5, kRight * 0.36f).At({-0.72f, 2.65f, 0.98f})};
  truck.AddGrille(1.14f, {1.05f, 0.72f});
  truck.AddBumper("Front Bumper", Box({2.36f, 0.34f, 0.32f}, 0.07f).Painted(kSilver).At({0, 0.56f, 3.02f}));
  AddFrontLamps(truck.body, {0.73f, 1.02f, 3}, Lens::Round);
  AddRearLamps(truck.body, {0.85f, 0.82f, -2.98f});
  // Covers the chassis, which the cab's profile does not reach. Its top, 0.98, is that of the
  // chassis trim.
  truck.body.boxes.push_back(Bounds::Between({-1.2f, 0.45f, -3}, {1.2f, 0.98f, -0.3f}));
  // The points are 0.05 above the pipes, which end at 3.05.
  truck.body.exhausts = {{1.05f, 3.1f, -0.45f}, {-1.05f, 3.1f, -0.45f}};
  return truck.Finish();
}

Bodywork Trailer(const Livery& livery) {
  // The visible box and the collision box both come from these bounds, so they cannot drift apart.
  // The belt, the blocks and the rear details use numbers of their own.
  const Bounds van = Bounds::Between({-1.24f, 1.25f, -3.9f}, {1.24f, 3.7f, 3.7f});
  // The belt is 0.02 proud of the walls on each side, so that their surfaces do not coincide. The
  // two large boxes are split separately, the belt more coarsely.
  const Model shell{Box(van.Size(), 0.08f).Painted(livery.paint).At(van.center).Subdivided(0.9f),
                    Box({2.52f, 0.3f, 7.64f}, 0).Painted(livery.accent).At({0, 1.42f, van.center.z}).Subdivided(1.6f),
                    TumblingBlocks().Mirrored(),
                    Box({0.05f, 2, 0.05f}, 0).Painted(kSteel).Repeated(3, kRight * 0.5f).At({-0.5f, 2.6f, -3.91f}),
                    Box({1.2f, 0.6f, 3}, 0).Painted(kSlate).At({0, 0.95f, -2.35f}),
                    Box({2.44f, 0.24f, 0.1f}, 0).Painted(kSlate).At({0, 0.95f, -3.86f})};
  Bodywork body{.shell = shell.ToMesh(),
                .boxes = {van},
                .axles = {{-1.8f, 1, kWheelRadius, 0.46f, 0, false, HeavyWheel()},
                          {-2.9f, 1, kWheelRadius, 0.46f, 0, false, HeavyWheel()}}};
  AddRearLamps(body, {0.85f, 0.95f, -3.9f});
  return body;
}

// Drawn with the ground at y = 0, where the feet rest. The posts reach 1.35, which is 0.1 into the
// van's floor at 1.25.
Model TrailerLeg() {
  return Model{Box({0.14f, 1.3f, 0.14f}, 0).Painted(kSteel).At({0.8f, 0.7f, 0}),
               Box({0.3f, 0.08f, 0.36f}).Painted(kSignalYellow).At({0.8f, 0.04f, 0})}
      .Mirrored();
}

}  // namespace content::bodies
