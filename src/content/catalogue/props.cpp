/*
 * Models the loose props from simple solids and gives each a few upright boxes to collide with.
 * Parts that glow are built by separate functions, because they are drawn with another material,
 * and they have to be placed to match the body they belong to. PropKinds brings model, lamps,
 * boxes and weight together. Most models are built around their own origin, then turned, and only
 * then moved into place; swapping those steps would swing a part around the prop's origin.
 */
#include "content/catalogue/placeable.h"

// The props: loose things of the street, the cafe and the shop.
namespace content {
namespace {

using namespace palette;

// Four of something, at the corners of a rectangle.
Model AtCorners(const Model& model, Vec2 half) {
  // The second number of `half` is depth, along z. One copy goes to the back corner, a second 2 *
  // half.y in front of it, and the mirror image of both makes four.
  return model.At({half.x, 0, -half.y}).Repeated(2, kForward * (2 * half.y)).Mirrored();
}

Model AppleTree() {
  const Model trunk = Lathe({{0.55f, 0}, {0.32f, 0.3f}, {0.24f, 1.2f}, {0.26f, 2.4f}}, 7).Faceted().Painted(kDirt);
  const Model boughs{Rod({0, 1.6f, 0}, {0.9f, 2.7f, 0.2f}, 0.11f), Rod({0, 1.8f, 0}, {-0.9f, 2.8f, -0.2f}, 0.1f)};
  const Model crown{Rock(1.35f, 1).Painted(kLeaf).At({0, 3.6f, 0}), Rock(1, 2).Painted(kGrass).At({1, 3, 0.3f}),
                    Rock(1, 3).Painted(kGrass.Shaded(0.9f)).At({-1, 3.1f, -0.2f}),
                    Rock(0.85f, 4).Painted(kLime).At({-0.2f, 4.4f, 0.3f}),
                    Rock(0.85f, 5).Painted(kLeaf).At({0.1f, 2.9f, -0.9f})};
  Model apples;
  // Placed by hand to sit half sunk in the foliage. The first is about 1.29 m from the centre of
  // the 1.35 m rock, so it pokes out by some 9 cm. Moving or resizing a rock means moving its
  // apples.
  for (const Vec3& place : {Vec3{0.3f, 3.5f, 1.25f}, Vec3{1.3f, 2.7f, 1.1f}, Vec3{-0.75f, 2.9f, 0.75f},
                            Vec3{1.9f, 3.1f, 0.2f}, Vec3{-1.8f, 3.3f, 0.2f}, Vec3{0.3f, 2.7f, -1.65f}}) {
    apples += Ball(0.15f, 6).Painted(kCherry).At(place);
  }
  return {trunk, boughs.Painted(kDirt), crown, apples};
}

Model CafeTable() {
  const auto gores = [](Vec3 point, Vec3) {
    // Adding pi brings the angle to 0 to 2 pi, and an eighth of a turn makes one gore, to match
    // the parasol's 8 sides. A point on +x gets pi / (pi / 4) = 4, an even number and so teal. An
    // angle of exactly pi gives 8, which is even like gore 0, so no seam shows.
    const int gore = FloorToInt((std::atan2(point.z, point.x) + kPi) / (kPi / 4));
    return gore % 2 ? kSnow : kTeal;
  };
  const Model parasol = Lathe({{0, 2.3f}, {1.35f, 2.1f}, {1.35f, 2.22f}, {0, 2.75f}}, 8).Faceted().PaintedBy(gores);
  const Model cup{Cylinder(0.11f, 0.015f, 8).Painted(kSnow),
                  Cone(0.05f, 0.1f, 0.07f, 8).Painted(kCoral).At(kUp * 0.055f)};
  // The cup is moved off the axis before it is ringed; that offset is what spreads the three
  // around the pole.
  return {Cone(0.48f, 0.12f, 0.15f).Painted(kSlate).At(kUp * 0.06f),
          Rod(kZero, kUp * 2.8f, 0.04f).Painted(kSilver),
          Cylinder(0.85f, 0.07f, 16).Painted(kTimber).At(kUp * 0.78f),
          cup.At({0.5f, 0.825f, 0.15f}).Ringed(3),
          parasol,
          Ball(0.07f, 6).Painted(kBrass).At(kUp * 2.83f)};
}

Model Flower(Color petals, float height) {
  const Model head{Ball(0.06f, 4).Painted(petals).At(kRight * 0.075f).Ringed(5),
                   Ball(0.05f, 4).Painted(kSignalYellow).At(kUp * 0.02f)};
  // The head is tilted while still at the origin, so that it nods on its stem instead of swinging
  // away from it.
  return Rod(kZero, kUp * height, 0.015f, 4).Painted(kPine) + head.Turned({30, 0, 0}).At(kUp * height);
}

Model Planter() {
  constexpr Color kPetals[] = {kCherry, kSnow, kLilac, kTangerine, kRose};
  Model planter{Slab({{2, 0.15f, 0.9f}, {0, 0.06f, 0}}, kTimber).Repeated(3, kUp * 0.16f),
                AtCorners(Slab({{0.14f, 0.6f, 0.14f}}, kWalnut), {0.96f, 0.41f}),
                Slab({{1.84f, 0.16f, 0.74f}, {0, 0.45f, 0}}, kGrass, 0.06f),
                Rock(0.3f, 7).Painted(kLeaf).At({-0.55f, 0.75f, -0.1f}).Repeated(3, kRight * 0.55f)};
  for (int flower = 0; flower < Count(kPetals); ++flower) {
    // Five flowers run from -0.74 to 0.74 m, alternately short and tall. The start suits five
    // colours only: a sixth would stand at 1.11 m, outside the planter.
    planter += Flower(kPetals[flower], flower % 2 ? 0.42f : 0.28f).At({0.37f * flower - 0.74f, 0.58f, 0.24f});
  }
  return planter;
}

Model ClothesRack() {
  constexpr Color kCloths[] = {kCherry, kSignalYellow, kTeal, kCobalt, kRose, kLime};
  const Model shirt = Extrusion({{-0.17f, -0.62f},
                                 {0.17f, -0.62f},
                                 {0.17f, -0.24f},
                                 {0.27f, -0.3f},
                                 {0.34f, -0.15f},
                                 {0.12f, 0},
                                 {-0.12f, 0},
                                 {-0.34f, -0.15f},
                                 {-0.27f, -0.3f},
                                 {-0.17f, -0.24f}},
                                0.06f)
                          .Turned({0, 55, 0});
  Model rack{Slab({{0.08f, 2.1f, 0.66f}, {1.16f, 0, 0}}, kSnow).Mirrored(),
             Slab({{2.3f, 2.05f, 0.04f}, {0, 0, -0.3f}}, kPeach, 0),
             Slab({{2.3f, 0.07f, 0.64f}, {0, 0.1f, 0}}, kTimber).Repeated(2, kUp * 0.52f),
             Slab({{2.5f, 0.1f, 0.72f}, {0, 2.05f, 0}}, kTimber),
             Rod({-1.15f, 1.8f, 0}, {1.15f, 1.8f, 0}, 0.025f).Painted(kSilver)};
  for (int item = 0; item < Count(kCloths); ++item) {
    const float x = 0.34f * item - 0.85f;
    // The outline has its neck at y = 0, so the shirt hangs down from this height, just under the
    // rail at 1.8 m.
    rack += shirt.Painted(kCloths[item]).At({x, 1.76f, 0});
    // Starting three colours further on keeps a pile from matching the shirt above it: below the
    // cherry shirt lies cobalt.
    const Model folded = Slab({{0.29f, 0.08f, 0.42f}, {x, 0.17f, 0.05f}}, kCloths[(item + 3) % Count(kCloths)], 0.02f);
    // Piles of 2, 3 and 4. The tallest ends at 0.17 + 4 * 0.08 = 0.49 m, below the next shelf at
    // 0.62.
    rack += folded.Repeated(2 + item % 3, kUp * 0.08f);
  }
  return rack;
}

Model Dumpster() {
  const Model wheel = Cylinder(0.13f, 0.1f, 8).Turned({0, 0, 90}).Painted(kInk).At(kUp * 0.13f);
  // The back edge lies on the origin, which acts as the hinge. The left lid is turned about it by
  // 24 degrees before it is moved, and so opens without leaving the rim.
  const Model lid = Box({0.98f, 0.07f, 1.24f}).Painted(kCharcoal).At(kForward * 0.62f);
  // Both lumps are on the left, under the open lid, where they can be seen.
  const Model rubbish{Rock(0.3f, 11).Painted(kSlate).At({-0.6f, 1.35f, 0.15f}),
                      Rock(0.22f, 12).Painted(kSnow).At({-0.25f, 1.35f, 0.25f})};
  return {Box({1.8f, 1.05f, 1}, 0.05f).Tapered({1.08f, 1.15f}).Painted(kLeaf).At(kUp * 0.74f),
          Slab({{2.06f, 0.1f, 1.24f}, {0, 1.2f, 0}}, kPine),
          Slab({{0.1f, 0.9f, 1.17f}, {0.62f, 0.28f, 0}}, kPine).Mirrored(),
          Slab({{0.16f, 0.16f, 0.7f}, {1, 0.8f, 0}}, kSteel).Mirrored(),
          Box({0.4f, 0.4f, 0.04f}).Turned({0, 0, 45}).Painted(kSignalYellow).At({0, 0.76f, 0.55f}),
          lid.At({0.51f, 1.33f, -0.62f}),
          lid.Turned({-24, 0, 0}).At({-0.51f, 1.33f, -0.62f}),
          rubbish,
          AtCorners(wheel, {0.72f, 0.36f})};
}

Model Chair() {
  // Parts overlap by a centimetre or two, as the legs end at 0.46 m and the seat starts at 0.44,
  // so no gap shows at a joint.
  return {AtCorners(Slab({{0.07f, 0.46f, 0.07f}}, kTimber, 0.015f), {0.23f, 0.23f}),
          Slab({{0.58f, 0.06f, 0.58f}, {0, 0.44f, 0}}, kTimber, 0.02f),
          Slab({{0.5f, 0.08f, 0.48f}, {0, 0.49f, 0.03f}}, kCoral, 0.035f),
          Slab({{0.07f, 0.62f, 0.07f}, {0.23f, 0.48f, -0.25f}}, kTimber, 0.015f).Mirrored(),
          Slab({{0.5f, 0.13f, 0.05f}, {0, 0.72f, -0.24f}}, kCoral, 0.02f).Repeated(2, kUp * 0.21f)};
}

Model Counter() {
  const Model keys =
      Box({0.06f, 0.03f, 0.05f}, 0).Painted(kSnow).Repeated(4, kRight * 0.09f).Repeated(2, kBack * 0.08f);
  // Four keys 0.09 m apart span 0.27 m, so starting at -0.135 centres them on the till.
  const Model till{Slab({{0.52f, 0.14f, 0.46f}}, kCherry), keys.At({-0.135f, 0.15f, 0.15f}),
                   Slab({{0.46f, 0.3f, 0.16f}, {0, 0.13f, -0.12f}}, kCherry)};
  const Model jar{Cylinder(0.12f, 0.24f, 8).Painted(kRose).At(kUp * 0.12f),
                  Cylinder(0.13f, 0.05f, 8).Painted(kSilver).At(kUp * 0.26f)};
  return {Slab({{2.2f, 0.95f, 0.76f}}, kCobalt),
          Slab({{0.56f, 0.6f, 0.8f}, {-0.68f, 0.2f, 0}}, kSky).Repeated(3, kRight * 0.68f),
          Slab({{2.4f, 0.09f, 0.92f}, {0, 0.95f, 0}}, kTimber),
          till.At({0.6f, 1.04f, 0}),
          jar.At({-0.85f, 1.04f, 0.05f}),
          Ball(0.08f, 8).Painted(kBrass).At({-0.3f, 1.05f, 0.2f})};
}

// Given in the counter's coordinates, so it must follow the till if that moves. Its front is at z
// = -0.025, 1.5 cm proud of the till's face at -0.04.
Model TillDisplay() { return Box({0.34f, 0.12f, 0.02f}, 0).Painted(kMint).At({0.6f, 1.36f, -0.035f}); }

// The profile is a list of radius and height going upwards, so the height has to be more than the
// 1.1 m of the point before it.
Model LampPost(float height, Color color) {
  return Lathe(
             {{0.36f, 0}, {0.36f, 0.14f}, {0.2f, 0.26f}, {0.15f, 0.9f}, {0.19f, 0.96f}, {0.08f, 1.1f}, {0.06f, height}},
             8)
      .Painted(color);
}

// Glass and housing are built around the same origin and fit end to end: the glass reaches 0.21 m
// up and down, where the roof and the lower cup begin. Both must be given the same offset.
Model LanternGlass() { return Cone(0.15f, 0.42f, 0.25f, 6).Painted(kSpark); }

Model LanternHousing(Color color) {
  return Model{Cone(0.36f, 0.24f, 0.04f, 6).At(kUp * 0.33f), Cone(0.07f, 0.12f, 0.19f, 6).At(kDown * 0.27f),
               Ball(0.06f, 5).At(kUp * 0.48f)}
      .Painted(color);
}

// Used for the housing in the model and again for the glass in PropKinds, which keeps the two
// together.
constexpr Vec3 kSingleLantern{0, 3.7f, 0};
constexpr Vec3 kTwinLantern{0.9f, 3.75f, 0};

Model StreetLamp() {
  return {LampPost(3.45f, kPine), LanternHousing(kPine).At(kSingleLantern),
          Rod({-0.35f, 3.1f, 0}, {0.35f, 3.1f, 0}, 0.03f).Painted(kBrass)};
}

Model TwinLamp() {
  const Model arm{Rod({0, 4.3f, 0}, {0.95f, 4.3f, 0}, 0.045f), Rod({0, 3.6f, 0}, {0.55f, 4.3f, 0}, 0.03f)};
  // Arm and lantern are joined before they are mirrored, so the pair comes out even.
  return {LampPost(4.55f, kNavy), (arm.Painted(kNavy) + LanternHousing(kNavy).At(kTwinLantern)).Mirrored(),
          Ball(0.11f, 7).Painted(kBrass).At(kUp * 4.6f)};
}

Model Pallet(Color wood) {
  // The boards' tops are at 0.13 + 0.04 = 0.17 m, the step by which PalletStack raises each
  // pallet.
  return {Slab({{0.12f, 0.13f, 1.2f}, {-0.59f, 0, 0}}, wood.Shaded(0.75f), 0).Repeated(3, kRight * 0.59f),
          Slab({{1.3f, 0.04f, 0.18f}, {0, 0.13f, -0.51f}}, wood, 0).Repeated(5, kForward * 0.255f)};
}

Model PalletStack() {
  const Model parcel{Slab({{0.62f, 0.44f, 0.56f}}, kSand), Slab({{0.12f, 0.45f, 0.57f}}, kCream, 0)};
  // Each pallet is turned a little about its own middle. The fourth ends at 0.68 m, where the
  // parcel stands; the colliders ignore these turns.
  return {Pallet(kTimber), Pallet(kSky).Turned({0, 7, 0}).At(kUp * 0.17f),
          Pallet(kTimber).Turned({0, -5, 0}).At(kUp * 0.34f), Pallet(kSand).Turned({0, 4, 0}).At(kUp * 0.51f),
          parcel.Turned({0, 20, 0}).At({0.1f, 0.68f, 0})};
}

Model Bench() {
  // The end frame from the side: depth first, with the front positive, then height. The seat is at
  // 0.44 m and the back leans away above it.
  const Model end = Extrusion({{0.3f, 0},
                               {0.3f, 0.68f},
                               {0.22f, 0.68f},
                               {0.22f, 0.44f},
                               {-0.2f, 0.44f},
                               {-0.3f, 1.05f},
                               {-0.38f, 1.05f},
                               {-0.3f, 0.4f},
                               {-0.36f, 0},
                               {-0.26f, 0},
                               {-0.2f, 0.34f},
                               {0.2f, 0.34f},
                               {0.21f, 0}},
                              0.08f);
  const Model slat = Box({3, 0.05f, 0.13f}, 0.015f).Painted(kTangerine);
  // Seat slats 5 cm thick, centred at 0.465 m, rest exactly on the frame's 0.44. Those of the back
  // are turned by 80 degrees and step back 0.028 m for every 0.165 up, which follows the lean of
  // the frame.
  return {end.Painted(kCharcoal).At(kLeft * 1.35f).Repeated(3, kRight * 1.35f),
          slat.At({0, 0.465f, -0.14f}).Repeated(3, kForward * 0.145f),
          slat.Turned({80, 0, 0}).At({0, 0.64f, -0.21f}).Repeated(3, {0, 0.165f, -0.028f})};
}

}  // namespace

// The boxes are rough on purpose of shape: the tree has one each for foot, trunk and crown, and
// the twin lamp a single one across both lanterns. They don't follow the models, so a changed
// model needs its boxes checked. Tall, thin props also get a low centre of mass, such as 0.8 m for
// the tree.
Kinds PropKinds() {
  using enum GameObjectType;
  // A broad, low box that gives both street lamps something wider than the 0.2 m post to stand on.
  constexpr Block kLampFoot{{0.66f, 0.2f, 0.66f}};
  return {
      AsProp({.type = Tree,
              .label = "Apple Tree",
              .model = AppleTree,
              .solids = {{{0.9f, 0.2f, 0.9f}}, {{0.5f, 2.4f, 0.5f}}, {{2.6f, 2.2f, 2}, {0, 2.4f, 0}}},
              .mass = 220,
              .centerOfMass = kUp * 0.8f}),
      AsProp({.type = CafeTableLarge,
              .label = "Cafe Table",
              .model = CafeTable,
              .solids = {{{0.8f, 0.1f, 0.8f}},
                         {{0.12f, 2.7f, 0.12f}},
                         {{1.4f, 0.08f, 1.4f}, {0, 0.735f, 0}},
                         {{2, 0.3f, 2}, {0, 2.1f, 0}}},
              .mass = 35,
              .centerOfMass = kUp * 0.6f}),
      AsProp(
          {.type = CafeTurf, .label = "Flower Bed", .model = Planter, .solids = {{{2.06f, 0.6f, 0.96f}}}, .mass = 80}),
      AsProp({.type = ClothesShelfLarge,
              .label = "Clothes Rack",
              .model = ClothesRack,
              .solids = {{{2.4f, 2.15f, 0.68f}}},
              .mass = 60}),
      AsProp({.type = Dumptser,
              .label = "Dumpster",
              .model = Dumpster,
              .solids = {{{2, 1.36f, 1.2f}}},
              .mass = 120,
              .metal = true}),
      AsProp({.type = ShopChair,
              .label = "Chair",
              .model = Chair,
              .solids = {{{0.56f, 0.56f, 0.56f}}, {{0.54f, 0.54f, 0.08f}, {0, 0.56f, -0.25f}}},
              .mass = 8}),
      AsProp({.type = ShopDesk,
              .label = "Shop Counter",
              .model = Counter,
              .lamps = TillDisplay,
              .solids = {{{2.3f, 1.04f, 0.86f}}},
              .mass = 70}),
      AsProp({.type = StreetLight,
              .label = "Street Lamp",
              .model = StreetLamp,
              .lamps = [] { return LanternGlass().At(kSingleLantern); },
              .solids = {kLampFoot, {{0.2f, 3.5f, 0.2f}}, {{0.5f, 0.7f, 0.5f}, {0, 3.45f, 0}}},
              .mass = 60,
              .metal = true,
              .centerOfMass = kUp * 0.9f}),
      AsProp({.type = StreetLightDouble,
              .label = "Twin Lamp",
              .model = TwinLamp,
              .lamps = [] { return LanternGlass().At(kTwinLantern).Mirrored(); },
              .solids = {kLampFoot, {{0.2f, 4.6f, 0.2f}}, {{2.3f, 0.85f, 0.5f}, {0, 3.5f, 0}}},
              .mass = 80,
              .metal = true,
              .centerOfMass = kUp * 0.9f,
              .lock = Lock::ForAd}),
      AsProp({.type = Pallets,
              .label = "Pallets",
              .model = PalletStack,
              .solids = {{{1.34f, 0.68f, 1.26f}}, {{0.62f, 0.44f, 0.56f}, {0.1f, 0.68f, 0}}},
              .mass = 50}),
      AsProp({.type = BackingLong,
              .label = "Long Bench",
              .model = Bench,
              .solids = {{{3, 0.49f, 0.64f}}, {{3, 0.56f, 0.14f}, {0, 0.49f, -0.28f}}},
              .mass = 45}),
  };
}

}  // namespace content
