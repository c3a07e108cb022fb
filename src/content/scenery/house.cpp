/*
 * Builds houses and lookout towers from simple shapes, collected in a Structure that Finish turns
 * into a scene object. AddHouse stacks storeys of four walls and a slab, then closes the top with
 * a gable or a terrace. Everything is laid out around the middle of the house at ground level,
 * with the front towards +Z, and the scene object's heading turns the whole. Walls, frames, posts
 * and roofs share the measures below, so a change to one moves the parts that meet it.
 */
#include "content/scenery/house.h"

#include "content/kit/materials.h"
#include "content/scenery/structure.h"

namespace content {
namespace {

using namespace palette;

// A side wall has 2 bays of 4, so the house is 8 deep and kHalfDepth is 4. Openings are 2 wide,
// which leaves 1 on either side within a bay.
constexpr float kBay = 4, kStorey = 3.5f, kWall = 0.3f;
constexpr int kSideBays = 2;
constexpr float kHalfDepth = kBay * kSideBays / 2;
constexpr float kHalfOpening = 1;
constexpr float kSill = 1.1f, kLintel = 2.6f;

// One wall of one storey: `bays` wide, standing `distance` from the middle of the house along `heading`.
struct Wall {
  // A wall is described as if it were the front one, then turned about the middle of the house.
  // Headings must be multiples of 90, as AddWall spans each block between two turned corners.
  float heading, distance;
  int bays;
  float floor;
  bool hasDoor;
};

// The frame is modelled around the middle of the opening, with the floor at y = 0 and the outside
// towards +Z. From kSill a window is 1.5 high with its middle at 1.85; from 0 a door is 2.6 high
// with its middle at 1.3.
Model Frame(float bottom, Color trim, bool isDoor) {
  const float height = kLintel - bottom, middle = (kLintel + bottom) / 2;
  Model frame = Model{Box({0.14f, height, kWall + 0.1f}, 0).At({kHalfOpening - 0.05f, middle, 0}).Mirrored(),
                      Box({2 * kHalfOpening + 0.3f, 0.16f, kWall + 0.16f}, 0).At({0, kLintel + 0.05f, 0})}
                    .Painted(kSnow);
  if (isDoor) {
    // The leaf is thin along X and 1.7 long along Z, so it stands open. Placed at z = -1 it spans
    // -1.85 to -0.15, inside the house and just behind the wall's inner face.
    const Model leaf{Box({0.08f, height - 0.1f, 1.7f}).Painted(trim),
                     Ball(0.07f, 5).At({0.08f, 0, -0.65f}).Mirrored().Painted(kBrass)};
    const Model awning = Wedge({3.2f, 0.5f, 1.3f}).Turned({0, 180, 0}).At({0, kLintel + 0.45f, 0.8f}).Painted(trim);
    return {frame, awning, leaf.At({-kHalfOpening - 0.05f, middle, -1})};
  }
  return {frame, Box({2 * kHalfOpening + 0.3f, 0.12f, kWall + 0.3f}, 0).At({0, bottom, 0}).Painted(kSnow),
          Box({0.5f, height, 0.06f}, 0).At({kHalfOpening + 0.32f, middle, kWall / 2 + 0.03f}).Mirrored().Painted(trim)};
}

void AddWall(Structure& structure, const House& house, const Wall& wall) {
  const Quat turn = Euler(0, wall.heading, 0);
  const auto block = [&](Vec2 corner, Vec2 opposite) {
    structure.Block(turn * Vec3{corner.x, wall.floor + corner.y, wall.distance - kWall / 2},
                    turn * Vec3{opposite.x, wall.floor + opposite.y, wall.distance + kWall / 2}, house.walls,
                    materials::Bricks());
  };
  const float half = wall.bays * kBay / 2;
  // Piers fill the gaps between openings, and each starts where the last opening ended. With 3
  // bays the openings centre on -4, 0 and 4, and the piers run -6 to -5, -3 to -1, 1 to 3 and,
  // after the loop, 5 to 6.
  float pierFrom = -half;
  for (int bay = 0; bay < wall.bays; ++bay) {
    const float x = (bay + 0.5f) * kBay - half;
    // Whole-number division picks the middle bay of an odd count, 1 of 0 to 2; with 4 bays it is
    // bay 2, right of the middle.
    const bool isDoor = wall.hasDoor && bay == wall.bays / 2;
    block({pierFrom, 0}, {x - kHalfOpening, kLintel});
    if (!isDoor) block({x - kHalfOpening, 0}, {x + kHalfOpening, kSill});
    // The frame is moved out to its place first and turned afterwards. The other way round, the
    // frames of all four walls would land at the front.
    structure.Trim(Frame(isDoor ? 0 : kSill, house.trim, isDoor).At({x, wall.floor, wall.distance}).Rotated(turn));
    pierFrom = x + kHalfOpening;
  }
  block({pierFrom, 0}, {half, kLintel});
  // The band above the openings stops kWall short of the storey's height, where AddHouse lays the
  // slab.
  block({-half, kLintel}, {half, kStorey - kWall});
}

void AddGable(Structure& structure, const House& house, float halfWidth, float eaves) {
  constexpr float kRidge = 2.6f, kOverhang = 0.7f;
  const float reach = kHalfDepth + kOverhang;
  // The gable's tip is at kRidge - 0.4, where the undersides of the slopes meet. The slopes reach
  // 0.7 past the walls, and over the wall line their undersides are only about 0.03 above the
  // eaves.
  structure.Trim(Extrusion({{-kHalfDepth, 0}, {kHalfDepth, 0}, {0, kRidge - 0.4f}}, 2 * halfWidth)
                     .At(kUp * eaves)
                     .Painted(house.walls));
  for (const float side : {-1.f, 1.f}) {
    const Model slope = Extrusion({{side * reach, -0.35f}, {side * reach, -0.05f}, {0, kRidge}, {0, kRidge - 0.4f}},
                                  2 * (halfWidth + kOverhang));
    structure.Solid(slope.At(kUp * eaves).Painted(house.trim), materials::Tiles());
  }
  structure.Block({halfWidth - 2.6f, eaves, -2.2f}, {halfWidth - 1.6f, eaves + kRidge + 0.6f, -1.2f}, kBrick,
                  materials::Bricks());
}

// The stairs run along the back wall to a landing at the corner, where the parapet is open.
void AddTerrace(Structure& structure, const House& house, float halfWidth, float top) {
  constexpr float kParapet = 0.7f, kFlight = 2.2f;
  const float back = -kHalfDepth - kWall, x = halfWidth + kWall, z = kHalfDepth + kWall;
  structure.Block({-x, top, z - kWall}, {x, top + kParapet, z}, house.trim);
  // The back parapet stops 2.5 short of the corner: 0.3 for the side parapet and 2.2 clear, as
  // wide as the landing.
  structure.Block({-x, top, back}, {x - kFlight - kWall, top + kParapet, back + kWall}, house.trim);
  for (const float side : {-1.f, 1.f})
    structure.Block({side * x, top, back + kWall}, {side * (x - kWall), top + kParapet, z - kWall}, house.trim);

  // The run grows with the height, so the slope stays at about 32 degrees. For one storey it is
  // 5.6 long; for two it is 11.2, and with 3 bays the foot then lies beyond the house's far
  // corner.
  const float run = top * 1.6f;
  structure.Stairs({x - kFlight - run, 0, back - kFlight / 2}, 90, {kFlight, top, run}, kSilver);
  structure.Block({x - kFlight, 0, back}, {x, top, back - kFlight}, kSilver);

  const Vec3 tank{-halfWidth + 2, top, 1.5f};
  structure.Solid(Cylinder(1, 1.8f, 10).At(tank + kUp * 0.9f).Painted(kTimber));
  structure.Trim(Cone(1.15f, 0.6f).At(tank + kUp * 2.1f).Painted(kSlate));
}

}  // namespace

SceneObject& AddHouse(Scene& scene, const House& house, Vec3 position, float heading) {
  const float halfWidth = house.bays * kBay / 2;
  const float top = house.storeys * kStorey;
  Structure structure(scene.Add("House", position, {0, heading, 0}));
  structure.Block({-halfWidth, 0, -kHalfDepth}, {halfWidth, 0.06f, kHalfDepth}, kTimber, materials::Planks());
  for (int storey = 0; storey < house.storeys; ++storey) {
    const float floor = storey * kStorey;
    AddWall(structure, house, {0, kHalfDepth, house.bays, floor, storey == 0});
    AddWall(structure, house, {180, kHalfDepth, house.bays, floor, false});
    for (const float side : {90.f, 270.f}) AddWall(structure, house, {side, halfWidth, kSideBays, floor, false});
    const Vec3 corner{halfWidth + kWall, 0, kHalfDepth + kWall};
    // The slab is the ceiling of this storey and the floor of the next, or the roof deck. It
    // reaches 0.15 past the outer faces of the walls.
    structure.Block(kUp * (floor + kStorey - kWall) - corner, kUp * (floor + kStorey) + corner, kSilver);
  }
  // The walls end on the corner's centre lines and leave a notch outside, which the posts cover.
  // They are 0.02 short so that their ends do not lie in the same plane as the slab's top.
  const Model post = Box({0.55f, top - 0.02f, 0.55f}, 0).At({halfWidth, top / 2, -kHalfDepth});
  structure.Trim(post.Repeated(2, {0, 0, 2 * kHalfDepth}).Mirrored().Painted(kSnow));

  house.roof == House::Roof::Gable ? AddGable(structure, house, halfWidth, top)
                                   : AddTerrace(structure, house, halfWidth, top);
  return structure.Finish();
}

SceneObject& AddLookout(Scene& scene, Vec3 position, float height) {
  constexpr float kHalf = 3, kLeg = 2.6f;
  Structure tower(scene.Add("Lookout", position), tag::kDirt);
  for (const Vec3& foot : {Vec3{kLeg, 0, kLeg}, Vec3{-kLeg, 0, kLeg}, Vec3{kLeg, 0, -kLeg}, Vec3{-kLeg, 0, -kLeg}}) {
    // The legs go 1 below the position, so that no gap shows on uneven ground, and end at the
    // underside of the deck.
    tower.Block(foot - Vec3{0.2f, 1, 0.2f}, foot + Vec3{0.2f, height - 0.3f, 0.2f}, kWalnut);
  }
  // One brace is mirrored into a cross and then repeated around the four sides, which works
  // because the legs stand in a square.
  tower.Trim(
      Rod({-kLeg, height * 0.45f, kLeg}, {kLeg, height - 0.4f, kLeg}, 0.1f, 4).Mirrored().Ringed(4).Painted(kDirt));
  tower.Block({-kHalf, height - 0.3f, -kHalf}, {kHalf, height, kHalf}, kTimber, materials::Planks());
  tower.Trim(Rod({kLeg, height, kLeg}, {kLeg, height + 4, kLeg}, 0.06f).Painted(kSnow));
  tower.Trim(Extrusion({{0, 0}, {0, 1}, {-1.8f, 0.5f}}, 0.04f).At({kLeg, height + 2.9f, kLeg}).Painted(kCherry));
  return tower.Finish();
}

}  // namespace content
