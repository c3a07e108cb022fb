/*
 * Models the building pieces in code and pairs each with the simpler solids it collides with. A
 * wall with a hole begins as a few upright blocks; they are plastered and framed for the eye, and
 * for the doorway and the glass doors they also serve as colliders. PieceKinds at the end binds
 * models, glass, lamps and solids into descriptions and turns these into kinds. Sizes taken from
 * the shared constants move drawing and collision together, while the loose numbers inside a model
 * have to be matched by hand.
 */
#include "content/catalogue/placeable.h"

// The building pieces. They share one grid: a bay is 4 m wide, and a storey is a 3 m wall under a 0.2 m floor.
namespace content {
namespace {

using namespace palette;

constexpr float kBay = 4;
constexpr float kWallHeight = 3;
constexpr float kFloorThickness = 0.2f;
constexpr float kStorey = kWallHeight + kFloorThickness;
// The thinnest layer of a wall. Plinth (0.29), top beam (0.33), corner posts (0.36) and frames
// (0.38) each stand out further than the last, which keeps their faces from lying in one plane.
constexpr float kWallThickness = 0.24f;
constexpr float kPlinthHeight = 0.6f;

// A hole in the middle of a wall.
struct Opening {
  // Both heights are measured from the ground. A sill of 0 means that the hole reaches it, with
  // neither wall nor sill board below.
  float width, sill, lintel;

  float Height() const { return lintel - sill; }
};

constexpr Opening kDoorway{1.5f, 0, 2.3f};
constexpr Opening kCottageWindow{1.5f, 1.1f, 2.3f};
constexpr Opening kShopWindow{3, kPlinthHeight, 2.3f};
constexpr Opening kGridWindow{3.4f, 0.25f, 2.65f};
constexpr Opening kSlidingDoors{3.4f, 0, 2.55f};

// Walls.

constexpr Block kSolidWall{{kBay, kWallHeight, kWallThickness}};

// For the 1.5 m doorway a side strip is (4 - 1.5) / 2 = 1.25 m wide and centred (4 - 1.25) / 2 =
// 1.375 m out, so it spans 0.75 to 2 m. The hole must be narrower than the bay and its lintel
// lower than the wall, or a block would lose its width or height.
Blocks WallAround(Opening hole) {
  const float side = (kBay - hole.width) / 2;
  const float sideMiddle = (kBay - side) / 2;
  Blocks wall{{{side, kWallHeight, kWallThickness}, {-sideMiddle, 0, 0}},
              {{side, kWallHeight, kWallThickness}, {sideMiddle, 0, 0}},
              {{hole.width, kWallHeight - hole.lintel, kWallThickness}, {0, hole.lintel, 0}}};
  if (hole.sill > 0) wall.push_back({{hole.width, hole.sill, kWallThickness}});
  return wall;
}

// Plaster on a brick plinth, in a timber frame that stands a little proud of both.
Model Plastered(const Blocks& wall) {
  Model model;
  for (const Block& block : wall) {
    model += Slab(block, kCream, 0);
    // The block over a hole starts above the ground and gets no brick.
    if (block.base.y > 0) continue;
    // Capped by the block's own height: below the glass wall's 0.25 m sill the brick is 0.24 m
    // high instead of 0.59, and so stays out of the hole.
    const Vec3 plinth{block.size.x + 0.004f, std::min(kPlinthHeight, block.size.y) - 0.01f, kWallThickness + 0.05f};
    model += Slab({plinth, block.base}, kBrick, 0);
  }
  // The post reaches 1 cm beyond the bay and so overlaps the post of the next piece in a row.
  // Mirrored keeps the original and adds its reflection, which makes the post at the other end.
  return model + Slab({{0.22f, kWallHeight, 0.36f}, {kBay / 2 - 0.1f, 0, 0}}, kWalnut).Mirrored() +
         Slab({{kBay - 0.1f, 0.24f, 0.33f}, {0, kWallHeight - 0.235f, 0}}, kWalnut);
}

// Hides the cut edges by overlapping the hole 2 cm at each side, which leaves 1.46 m clear in the
// 1.5 m doorway.
Model FrameOf(Opening hole, Color color) {
  constexpr float kDepth = 0.38f;
  Model frame{Slab({{0.12f, hole.Height(), kDepth}, {hole.width / 2 + 0.04f, hole.sill, 0}}, color).Mirrored(),
              Slab({{hole.width + 0.3f, 0.15f, kDepth + 0.04f}, {0, hole.lintel - 0.02f, 0}}, color)};
  if (hole.sill > 0) frame += Slab({{hole.width + 0.36f, 0.1f, kDepth + 0.14f}, {0, hole.sill - 0.08f, 0}}, color);
  return frame;
}

// Bars stand between panes, so there is one fewer than there are columns or rows. The glass wall's
// 5 by 4 makes panes of 0.68 by 0.6 m, with the first upright at 0.68 - 1.7 = -1.02. Both counts
// must be at least 1, since they divide the hole.
Model GlazingBars(Opening hole, int columns, int rows, Color color) {
  const Vec2 pane{hole.width / float(columns), hole.Height() / float(rows)};
  return Slab({{0.06f, hole.Height(), 0.09f}, {pane.x - hole.width / 2, hole.sill, 0}}, color, 0)
             .Repeated(columns - 1, kRight * pane.x) +
         Slab({{hole.width, 0.06f, 0.08f}, {0, hole.sill + pane.y - 0.03f, 0}}, color, 0)
             .Repeated(rows - 1, kUp * pane.y);
}

Model PaneIn(Opening hole) { return Slab({{hole.width, hole.Height(), 0.03f}, {0, hole.sill, 0}}, kIce, 0); }

Model Wall() {
  // At 39 degrees the brace spans about 0.05 to 1.87 m across and 0.58 to 2.78 m up, so its ends
  // are buried in the posts and rails.
  const Model brace = Box({0.16f, 2.7f, 0.3f}).Painted(kWalnut).Turned({0, 0, 39}).At({0.96f, 1.68f, 0});
  return {Plastered({kSolidWall}), brace.Mirrored(), Slab({{0.18f, 2.2f, 0.32f}, {0, kPlinthHeight, 0}}, kWalnut),
          Slab({{kBay - 0.1f, 0.14f, 0.33f}, {0, kPlinthHeight - 0.04f, 0}}, kWalnut)};
}

Model Doorway() {
  return {Plastered(WallAround(kDoorway)), FrameOf(kDoorway, kWalnut),
          Slab({{0.06f, 0.06f, 0.3f}, {1.3f, 2.2f, 0.2f}}, kCharcoal, 0),
          Cone(0.17f, 0.12f, 0.03f, 6).Painted(kCharcoal).At({1.3f, 2.16f, 0.32f})};
}

// Kept apart from the doorway because lamps get a glowing material. It has to move with the shade:
// its top, 1.99 + 0.11, meets the shade's underside, 2.16 - 0.06.
Model PorchLamp() { return Cone(0.08f, 0.22f, 0.12f, 6).Painted(kSpark).At({1.3f, 1.99f, 0.32f}); }

Model CottageWindow() {
  const Model slats = Slab({{0.42f, 0.05f, 0.37f}, {1.16f, 1.25f, 0}}, kTeal.Shaded(0.75f), 0).Repeated(5, kUp * 0.21f);
  const Model shutter = Slab({{0.56f, kCottageWindow.Height(), 0.34f}, {1.16f, kCottageWindow.sill, 0}}, kTeal) + slats;
  const Model flower{Ball(0.13f, 5).Painted(kLeaf), Ball(0.08f, 5).Painted(kCherry).At({0.03f, 0.12f, 0.05f})};
  return {Plastered(WallAround(kCottageWindow)),
          FrameOf(kCottageWindow, kSnow),
          GlazingBars(kCottageWindow, 2, 2, kSnow),
          shutter.Mirrored(),
          Slab({{1.4f, 0.24f, 0.26f}, {0, 0.76f, 0.3f}}, kTimber),
          flower.At({-0.52f, 1.05f, 0.34f}).Repeated(5, kRight * 0.26f)};
}

Model ShopWindow() {
  constexpr int kStripes = 8;
  constexpr float kStripe = 0.42f;
  const Model cloth{Box({kStripe, 0.04f, 0.8f}, 0).Turned({28, 0, 0}).At({0, 2.56f, 0.5f}),
                    Box({kStripe, 0.16f, 0.03f}, 0).At({0, 2.3f, 0.85f})};
  Model awning;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    // The offsets run from -3.5 to 3.5 stripes. The division has to be in floating point: as whole
    // numbers 7 / 2 is 3, and the awning would sit half a stripe off centre.
    awning += cloth.Painted(stripe % 2 ? kSnow : kCherry).At(kRight * (kStripe * (stripe - (kStripes - 1) / 2.f)));
  }
  return {Plastered(WallAround(kShopWindow)), FrameOf(kShopWindow, kPine), GlazingBars(kShopWindow, 2, 1, kPine),
          awning};
}

Model GridWindow() {
  return {Plastered(WallAround(kGridWindow)), FrameOf(kGridWindow, kSlate), GlazingBars(kGridWindow, 5, 4, kSlate)};
}

// Two sliding leaves, parted far enough to walk through.
constexpr Opening kSlidingLeaf{1.05f, 0.1f, 2.45f};
// A leaf is 1.13 m wide over its frame, so its inner edge is at 1.15 - 0.565 = 0.585 m and the gap
// is 1.17 m. Model, panes and solids all use this offset.
constexpr Vec3 kLeafOffset{1.15f, 0, 0};

Model GlassDoors() {
  const Model leaf{Slab({{0.08f, 2.5f, 0.1f}, {kSlidingLeaf.width / 2, 0.02f, 0}}, kCobalt).Mirrored(),
                   Slab({{kSlidingLeaf.width, 0.16f, 0.09f}, {0, 0.02f, 0}}, kCobalt).Repeated(2, kUp * 2.34f),
                   Slab({{0.06f, 0.7f, 0.22f}, {-0.38f, 0.85f, 0}}, kBrass)};
  // The leaf is moved first and mirrored second, which gives the other side its own leaf, with the
  // handle towards the gap on both.
  return {Plastered(WallAround(kSlidingDoors)), FrameOf(kSlidingDoors, kSilver), leaf.At(kLeafOffset).Mirrored()};
}

Blocks GlassDoorSolids() {
  Blocks solids = WallAround(kSlidingDoors);
  for (const float side : {-1.f, 1.f}) solids.push_back({{1.13f, 2.5f, 0.1f}, kLeafOffset * side});
  return solids;
}

// A little smaller than the doorway, so that it slides in.
constexpr Block kDoorLeaf{{1.36f, 2.22f, 0.16f}};

Model FrontDoor() {
  const Model panel = Slab({{0.42f, 0.8f, 0.2f}, {0.29f, 0.2f, 0}}, kCherry.Shaded(0.8f));
  const Model porthole{Torus(0.27f, 0.05f), Cylinder(0.26f, 0.02f).Painted(kIce)};
  // The colour goes by position, in the door's own coordinates. It must therefore come after At,
  // and the centre tested here must be the one given there.
  const Model fittings{Model{porthole.Turned({90, 0, 0}).At({0, 1.62f, 0.085f})}.PaintedBy([](Vec3 point, Vec3) {
                         return Distance(Vec2(point), Vec2(0, 1.62f)) < 0.21f ? kIce : kBrass;
                       }),
                       Ball(0.07f, 8).Painted(kBrass).At({0.54f, 1.1f, 0.13f})};
  return {Slab(kDoorLeaf, kCherry), panel.Mirrored(), fittings, fittings.Scaled({1, 1, -1})};
}

// Floors, stairs and the roof.

constexpr Block kFloor{{kBay, kFloorThickness, kBay}};

Model Floor() {
  constexpr int kBoards = 8;
  constexpr float kBoard = kBay / kBoards;
  constexpr float kShades[] = {1, 0.9f, 1.06f, 0.95f};
  Model floor = Slab({{kBay - 0.04f, 0.13f, kBay - 0.04f}}, kWalnut);
  for (int board = 0; board < kBoards; ++board) {
    // Board 0 is centred at 0.25 - 2 = -1.75 and board 7 at 1.75. The tops come to 0.11 + 0.09 =
    // 0.2, level with the solid.
    const Vec3 base{kBoard * (board + 0.5f) - kBay / 2, kFloorThickness - 0.09f, 0};
    floor += Slab({{kBoard, 0.09f, kBay}, base}, kTimber.Shaded(kShades[board % 4]), 0.015f);
  }
  return floor;
}

constexpr Block kHalfFlight{{kBay / 2, kStorey / 2, kBay / 2}};
constexpr Block kFullFlight{{kBay / 2, kStorey, kBay}};

// Climbs from the front (+Z) to the back, and the last tread ends at the full height of the span.
// The steps are only for the eye: what things collide with is a plain wedge of the same span.
Model Flight(Block span, int steps, Color riser, Color tread) {
  const float rise = span.size.y / float(steps);
  const float run = span.size.z / float(steps);
  Model flight;
  for (int step = 0; step < steps; ++step) {
    const float top = rise * float(step + 1);
    const float z = span.size.z / 2 - run * (float(step) + 0.5f);
    flight += Slab({{span.size.x - 0.08f, top - 0.05f, run}, {0, 0, z}}, riser, 0);
    // Shifted by half of the extra depth, so that the back edge stays in line and the whole 4 cm
    // juts out in front.
    flight += Slab({{span.size.x, 0.06f, run + 0.04f}, {0, top - 0.06f, z + 0.02f}}, tread, 0.015f);
  }
  return flight;
}

Model Steps() { return Flight(kHalfFlight, 6, kBrick, kSilver); }

Model Staircase() {
  constexpr int kSteps = 12;
  constexpr Vec3 kStep{0, kStorey / kSteps, -kBay / kSteps};
  constexpr Vec3 kFoot{0.9f, kStep.y, kBay / 2 + kStep.z / 2};
  constexpr Vec3 kRail{0, 0.9f, 0};
  // Twelve balusters have eleven gaps, hence kSteps - 1 for the length of the rail and for the
  // knob at its top.
  const Model banister{Rod(kFoot, kFoot + kRail, 0.035f).Painted(kSnow).Repeated(kSteps, kStep),
                       Rod(kFoot + kRail, kFoot + kRail + kStep * (kSteps - 1.f), 0.06f).Painted(kWalnut),
                       Ball(0.11f, 7).Painted(kBrass).At(kFoot + kRail).Repeated(2, kStep * (kSteps - 1.f))};
  return Flight(kFullFlight, kSteps, kCream, kTimber) + banister.Mirrored();
}

constexpr Block kRoof{{kBay, kBay / 2, kBay}};

// Lays what was modelled on level ground onto the middle of the roof's slope.
Model OnRoof(const Model& model) {
  // The slope passes through the centre of the roof's box, so that point lies on it. Rising 2 m
  // over 4 m, it tilts the model by about 26.6 degrees, front edge downhill.
  return model.Turned({std::atan2(kRoof.size.y, kRoof.size.z) * kRadToDeg, 0, 0}).At(kRoof.Center());
}

Model Roof() {
  constexpr int kCourses = 9;
  constexpr float kCourse = 0.52f;
  Model tiles;
  for (int course = 0; course < kCourses; ++course) {
    const Color color = kCherry.Shaded(course % 2 ? 0.82f : 0.92f);
    // The 0.08 slides all the courses downhill, which leaves an eave of about 0.22 m beyond the
    // 4.47 m slope.
    const Vec3 middle{0, 0.04f, kCourse * (course - (kCourses - 1) / 2.f) + 0.08f};
    // A course is 0.6 m deep on a pitch of 0.52, and its lower edge is tipped up to lie over the
    // next one downhill.
    tiles += Box({kBay + 0.02f, 0.07f, kCourse + 0.08f}, 0.02f).Painted(color).Turned({-5, 0, 0}).At(middle);
  }
  const Model skylight{Slab({{1.5f, 0.2f, 1.7f}}, kSnow), Slab({{0.08f, 0.25f, 1.6f}}, kSnow, 0),
                       Slab({{1.26f, 0.22f, 1.46f}}, kSky, 0)};
  // The wedge needs the same half turn as the ramp collider gets in AddSolids, or the two would
  // slope in opposite directions.
  return Wedge(kRoof.size).Painted(kCream).Turned({0, 180, 0}).At(kRoof.Center()) + OnRoof(tiles + skylight);
}

// Pillars and railings.

Model Column() {
  const Model shaft =
      Lathe({{0.33f, 0.2f}, {0.33f, 0.3f}, {0.26f, 0.38f}, {0.26f, 1.2f}, {0.21f, 2.6f}, {0.3f, 2.72f}, {0.3f, 2.82f}});
  return {shaft.Faceted().Painted(kSnow), Slab({{0.7f, 0.2f, 0.7f}}, kSand).Repeated(2, kUp * (kWallHeight - 0.2f))};
}

Model BrickPillar() {
  // Eight courses of 0.32 m and two slabs of 0.22 m add up to the 3 m of a wall.
  constexpr int kCourses = 8;
  constexpr float kCourse = 0.32f;
  const Model pair = Slab({{0.4f, kCourse, 0.8f}, {0.2f, 0, 0}}, kBrick, 0.025f) +
                     Slab({{0.4f, kCourse, 0.8f}, {-0.2f, 0, 0}}, kBrick.Shaded(0.86f), 0.025f);
  Model pillar = Slab({{0.96f, 0.22f, 0.96f}}, kStone).Repeated(2, kUp * (kWallHeight - 0.22f));
  for (int course = 0; course < kCourses; ++course) {
    pillar += pair.Turned({0, 90.f * course, 0}).At(kUp * (0.22f + kCourse * course));
  }
  return pillar;
}

Model Balustrade() {
  const Model baluster = Lathe({{0.05f, 0.1f}, {0.1f, 0.3f}, {0.04f, 0.62f}, {0.06f, 0.92f}}, 6).Painted(kSnow);
  const Model post{Slab({{0.26f, 1.05f, 0.26f}}, kSnow), Ball(0.11f, 7).Painted(kBrass).At(kUp * 1.13f)};
  // Nine balusters run from -1.5 to 1.5 m. The posts are set in by half their width, so they end
  // flush with the bay.
  return {baluster.At(kLeft * 1.5f).Repeated(9, kRight * 0.375f), post.At(kRight * (kBay / 2 - 0.13f)).Mirrored(),
          Slab({{kBay - 0.3f, 0.12f, 0.2f}}, kSnow), Slab({{kBay - 0.3f, 0.1f, 0.22f}, {0, 0.9f, 0}}, kWalnut)};
}

Model IronFence() {
  const Model bar{Slab({{0.05f, 1.7f, 0.05f}, {0, 0.1f, 0}}, kCharcoal, 0),
                  Cone(0.07f, 0.2f, 0, 4).Painted(kBrass).At(kUp * 1.9f)};
  const Model post{Slab({{0.16f, 1.95f, 0.16f}}, kCharcoal), Slab({{0.3f, 0.25f, 0.3f}}, kStone),
                   Ball(0.12f, 7).Painted(kBrass).At(kUp * 2.03f)};
  return {bar.At(kLeft * 1.55f).Repeated(11, kRight * 0.31f), post.At(kRight * (kBay / 2 - 0.15f)).Mirrored(),
          Slab({{kBay - 0.3f, 0.07f, 0.08f}, {0, 0.3f, 0}}, kCharcoal, 0).Repeated(2, kUp * 1.2f)};
}

}  // namespace

// The windows are solid right across, so nothing passes through the panes, while the doorway and
// the glass doors keep their gaps open. Stairs and roof have a ramp and no boxes. The glass
// functions are plain pointers, so their lambdas can capture nothing and depend on the constants
// above.
Kinds PieceKinds() {
  using enum GameObjectType;
  // The order of the rows is free, as Catalogue sorts them. A type should occur once, since it
  // names the meshes and the prototype.
  return {
      AsPiece({.type = BaseWall, .label = "Wall", .model = Wall, .solids = {kSolidWall}}),
      AsPiece({.type = BalconyRailing, .label = "Balustrade", .model = Balustrade, .solids = {{{kBay, 1, 0.26f}}}}),
      AsPiece({.type = BaseFloor, .label = "Floor", .model = Floor, .solids = {kFloor}}),
      AsPiece({.type = BasePillar, .label = "Column", .model = Column, .solids = {{{0.6f, kWallHeight, 0.6f}}}}),
      AsPiece({.type = BaseStairs, .label = "Steps", .model = Steps, .ramp = kHalfFlight}),
      AsPiece({.type = BaseStairsBig, .label = "Staircase", .model = Staircase, .ramp = kFullFlight}),
      AsPiece({.type = BaseWallDoor,
               .label = "Doorway",
               .model = Doorway,
               .lamps = PorchLamp,
               .solids = WallAround(kDoorway)}),
      AsPiece({.type = BaseWindow,
               .label = "Window",
               .model = CottageWindow,
               .glass = [] { return PaneIn(kCottageWindow); },
               .solids = {kSolidWall}}),
      AsPiece({.type = BaseWallWindowLow,
               .label = "Shop Window",
               .model = ShopWindow,
               .glass = [] { return PaneIn(kShopWindow); },
               .solids = {kSolidWall}}),
      AsPiece({.type = Door, .label = "Door", .model = FrontDoor, .solids = {kDoorLeaf}, .mass = 40}),
      AsPiece({.type = MetalFence,
               .label = "Iron Fence",
               .model = IronFence,
               .solids = {{{kBay, 2, 0.2f}}},
               .metal = true}),
      AsPiece({.type = SkylightSideRoof, .label = "Roof", .model = Roof, .ramp = kRoof}),
      AsPiece({.type = BlockPillar,
               .label = "Brick Pillar",
               .model = BrickPillar,
               .solids = {{{0.9f, kWallHeight, 0.9f}}}}),
      AsPiece({.type = GlassDoorDouble,
               .label = "Glass Doors",
               .model = GlassDoors,
               .glass = [] { return PaneIn(kSlidingLeaf).At(kLeafOffset).Mirrored(); },
               .solids = GlassDoorSolids(),
               .lock = Lock::ForAd}),
      AsPiece({.type = WallWindowGrid,
               .label = "Glass Wall",
               .model = GridWindow,
               .glass = [] { return PaneIn(kGridWindow); },
               .solids = {kSolidWall}}),
  };
}

}  // namespace content
