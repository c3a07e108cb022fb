/*
 * Builds the monsters in pairs. Table holds a row per beast with its coat, strength, voice and one
 * cousin, and Monsters turns a row into two neighbouring ActorDesigns, the plain beast first and
 * its cousin straight after. Both call the same puppet function, the cousin with its own coat, and
 * Dressed then adds a hat and a ring to suit its element. A design carries a lambda that builds
 * the puppet when called, so no model is made while the list is put together.
 */
#include "content/actors/actor_design.h"
#include "content/actors/kinds/monster_puppets.h"

namespace content::actors {
namespace {

using Type = GameObjectType;
using enum Timbre;

// Multiplies damage for a fire cousin and health for a water one. Gloomhorn's 20 damage becomes 25
// for Cinderhorn, and Capstomp's 100 health becomes 125 for Dripcap.
constexpr float kCousinsToughness = 1.25f;

Model Bonfire() { return {Flame(0.85f), Flame(0.5f).At({0.2f, -0.05f, -0.1f}).Mirrored()}; }

// The three flames step down and back from the first, at z 0.15, -0.07 and -0.29.
Model Mane() { return Flame(0.55f).Turned({-25, 0, 0}).At({0, 0, 0.15f}).Repeated(3, {0, -0.06f, -0.22f}); }

// The profile climbs to a rim at 0.45 and dips to 0.4 in the middle. The flame stands in that
// hollow, and the hoop has the same seven sides as the cone so that it follows the rim.
Model Volcano() {
  return {Vase({{0.42f, 0}, {0.17f, 0.45f}, {0, 0.4f}}, kCharcoal, 7).Faceted(),
          Hoop(0.16f, 0.06f, kFlame, 7).At(kUp * 0.45f), Flame(0.55f).At(kUp * 0.4f)};
}

Model Candles() {
  // The flame's foot is at 0.34. Scaled by 1.3 it stands at 0.44 on the middle candle, while the
  // outer two, set 0.05 lower, have theirs at 0.29.
  const Model candle{Drum(0.06f, 0.4f, kCream, 6).At(kUp * 0.15f), Flame(0.32f).At(kUp * 0.34f)};
  return {Slab({0.64f, 0.05f, 0.16f}, kBrass).At(kDown * 0.08f), candle.Scaled(1.3f),
          candle.At({0.24f, -0.05f, 0}).Mirrored()};
}

Model Firecracker() {
  // The fuse starts inside the drum and ends at 0.7, so a flame with its foot at 0.66 wraps the
  // tip.
  return Model{Drum(0.16f, 0.55f, kCherry, 8).At(kUp * 0.25f), Drum(0.165f, 0.12f, kSnow, 8).At(kUp * 0.27f),
               Bar(kUp * 0.5f, kUp * 0.7f, 0.02f, kInk), Flame(0.35f).At(kUp * 0.66f)}
      .Turned({0, 0, -12});
}

Model Fountain() {
  const Model jet{Horn({{0, 0.4f, 0}, {0, 0.62f, 0.16f}, {0, 0.56f, 0.36f}}, 0.07f, kIce, 0.04f),
                  Blob({0.06f, 0.09f, 0.06f}, kSky, 5).At({0, 0.42f, 0.44f})};
  return {Spike({}, kUp * 0.45f, 0.06f, kIce, 0.11f), jet.Ringed(5)};
}

Model Umbrella() {
  // The product changes sign at each 45 degrees round the pole, which paints eight wedges in turn,
  // as many as the canopy has sides. At x 2, z 1 it is 6 and gives snow; at x 1, z 2 it is -6 and
  // gives cobalt.
  const auto panels = [](Vec3 point, Vec3) {
    return point.x * point.z * (Square(point.x) - Square(point.z)) > 0 ? kSnow : kCobalt;
  };
  return {Bar({}, kUp * 0.6f, 0.025f, kWalnut),
          Lathe({{0, 0.06f}, {0.62f, 0}, {0.4f, 0.2f}, {0, 0.28f}}, 8).PaintedBy(panels).At(kUp * 0.45f)};
}

Model Fish() {
  return Model{Blob({0.13f, 0.2f, 0.34f}, kTangerine, 8),
               Fin({{-0.26f, 0}, {-0.58f, 0.24f}, {-0.5f, 0}, {-0.58f, -0.2f}}, 0.05f, kSignalYellow),
               Eye(0.06f).Turned({0, 70, 0}).At({0.09f, 0.05f, 0.17f}).Mirrored()}
      .Turned({-15, 70, 0})
      .At(kUp * 0.22f);
}

Model PaperBoat() {
  // An outline is drawn along the depth axis, so the quarter turn lays the hull across the wearer.
  return {Fin({{-0.25f, 0}, {-0.45f, 0.24f}, {0.45f, 0.24f}, {0.25f, 0}}, 0.26f, kSnow).Turned({0, 90, 0}),
          Cone(0.24f, 0.4f, 0, 4).Painted(kIce).Scaled({1, 1, 0.4f}).At(kUp * 0.42f)};
}

Model SwimRing() {
  // Three times the angle round the ring gives three snow and three coral arcs of 60 degrees.
  // Straight ahead the cosine is 1, snow; 60 degrees on it is -1, coral.
  return Torus(1.05f, 0.26f, 12).PaintedBy([](Vec3 point, Vec3) {
    return std::cos(std::atan2(point.x, point.z) * 3) > 0 ? kSnow : kCoral;
  });
}

// The first flame is turned 60 degrees before it is ringed, so the three stand at 60, 180 and 300
// degrees and leave the front open.
Model RingOfFire() { return Flame(0.85f).Turned({28, 0, 0}).At({0, 0, 0.95f}).Turned({0, 60, 0}).Ringed(3); }

// Each monster has a cousin of fire or of water: the same beast in another coat, wearing its element.
struct Cousin {
  Type type;
  std::string label;
  Element element;
  Coat coat;
  // A function, not a finished model, so the hat is built when the cousin's puppet is.
  Model (*hat)();
  Lock lock = Lock::Free;
};

struct Monster {
  Type type;
  std::string label;
  // Takes the coat as its argument because it is called with the beast's own coat and with the
  // cousin's.
  Puppet (*puppet)(Coat);
  Coat coat;
  Strength strength;
  Voice voice;
  Cousin cousin;
  Lock lock = Lock::Free;
};

// Rows are filled by position, so a new field in Monster or Cousin belongs at the end, or all rows
// must change. A lock left out means Free, and beast and cousin are locked separately: Munchipede
// is free while its Glow Worm is not.
std::vector<Monster> Table() {
  using enum Element;
  // clang-format off
  return {
    {Type::Vexlor, "Gloomhorn", Brute, {kPlum, kLilac, kCream}, {210, 20, 1.2f, 3.8f}, {Growl, 70},
     {Type::VexlorFire, "Cinderhorn", Fire, {kCharcoal, kFlame, kSignalYellow}, Bonfire}},
    {Type::Banana, "Slipper", Banana, {kSignalYellow, kCream, kWalnut}, {70, 8, 0.8f, 5}, {Squeak, 420},
     {Type::BananaWater, "Banana Boat", Water, {kSky, kIce, kNavy}, PaperBoat}},
    {Type::Pirrow, "Thistlehog", Hedgehog, {kWalnut, kPeach, kCream}, {90, 12, 0.9f, 4.2f}, {Squeak, 300},
     {Type::PirrowFire, "Sparkhog", Fire, {kCherry, kSignalYellow, kLemon}, Firecracker}},
    {Type::Tamsk, "Capstomp", Toadstool, {kMagenta, kCream, kLemon}, {100, 10, 1, 3.6f}, {Bleat, 210},
     {Type::TamskWater, "Dripcap", Water, {kCobalt, kIce, kPlasma}, Fountain}},
    {Type::Kelvir, "Pinchley", Crab, {kCoral, kCream, kCherry}, {130, 14, 1, 3.8f}, {Clank, 260},
     {Type::KelvirFire, "Lava Crab", Fire, {kWine, kFlame, kSignalYellow}, Mane}},
    {Type::Pigeon, "Strutter", Pigeon, {kSteel, kSnow, kTeal}, {70, 8, 0.7f, 4.8f}, {Bleat, 330},
     {Type::PigeonWater, "Puddle Dove", Water, {kSky, kSnow, kCobalt}, Umbrella}},
    {Type::Damuze, "Sir Longneck", Giraffe, {kSand, kCream, kBrick}, {150, 15, 1.1f, 5.2f}, {Bleat, 170},
     {Type::DamuzeFire, "Matchstick", Fire, {kCherry, kCharcoal, kSignalYellow}, Bonfire}},
    {Type::Wobbet, "Wobble", Jelly, {kRose, kSnow, kCherry}, {120, 9, 0.9f, 4}, {Squeak, 190},
     {Type::WobbetFire, "Hot Pudding", Fire, {kTangerine, kWalnut, kCherry}, Candles}},
    {Type::Felsk, "Snapjaw", Crocodile, {kLeaf, kLemon, kPine}, {160, 22, 1.2f, 3.8f}, {Growl, 90},
     {Type::FelskWater, "Tidejaw", Water, {kCobalt, kIce, kPlasma}, Fish}},
    {Type::Norrip, "Turnip Terror", Turnip, {kLilac, kSnow, kGrass}, {80, 10, 0.8f, 4.6f}, {Shout, 310},
     {Type::NorripFire, "Hot Radish", Fire, {kCherry, kSignalYellow, kPine}, Candles}},
    {Type::Cow, "Mad Moo", Cow, {kSnow, kCharcoal, kRose}, {170, 16, 1.1f, 4.4f}, {Bleat, 115},
     {Type::CowWater, "Sea Cow", Water, {kIce, kCobalt, kMint}, Fountain}},
    {Type::Hesmor, "Stiltz", StiltSpider, {kCharcoal, kPlum, kLime}, {100, 13, 0.9f, 5.4f}, {Squeak, 520},
     {Type::HesmorWater, "Pond Skater", Water, {kTeal, kIce, kCobalt}, Umbrella}},
    {Type::Quabbel, "Croaker", Frog, {kLime, kCream, kTangerine}, {110, 12, 1, 4.6f}, {Growl, 150},
     {Type::QuabbelWater, "Splashback", Water, {kCobalt, kIce, kPlasma}, PaperBoat}},
    {Type::Zint, "Prickles", Cactus, {kLeaf, kBrick, kMagenta}, {120, 17, 1, 3.5f}, {Shout, 150},
     {Type::ZintFire, "Scorchthorn", Fire, {kTangerine, kCharcoal, kCherry}, Mane}},
    {Type::Lumbrix, "Munchipede", Caterpillar, {kTeal, kLemon, kMagenta}, {140, 11, 0.8f, 3.2f}, {Squeak, 250},
     {Type::LumbrixFire, "Glow Worm", Fire, {kWine, kFlame, kLemon}, Mane, Lock::ForAd}},
    {Type::Yarrowick, "Old Stump", Stump, {kDirt, kSand, kLeaf}, {240, 20, 1.4f, 3}, {Growl, 60},
     {Type::YarrowickWater, "Driftwood", Water, {kSteel, kIce, kTeal}, Fish}},
    {Type::Bluvvin, "Tuskwool", Mammoth, {kTimber, kDirt, kSnow}, {330, 28, 1.5f, 3.4f}, {Bleat, 85},
     {Type::BluvvinFire, "Magmoth", Fire, {kWine, kCharcoal, kSignalYellow}, Volcano, Lock::ForAd}, Lock::ForAd},
  };
  // clang-format on
}

Puppet Dressed(Puppet puppet, const Cousin& cousin) {
  puppet.Crown(cousin.hat());
  // Anything but Fire gets the swim ring, so a third element would need a case of its own here and
  // in the toughness rule in Monsters.
  puppet.Gird(cousin.element == Element::Fire ? RingOfFire() : SwimRing());
  return puppet;
}

}  // namespace

std::vector<ActorDesign> Monsters() {
  std::vector<ActorDesign> designs;
  for (const Monster& row : Table()) {
    // The row is captured by copy because the table is a temporary that dies with the loop, while
    // the lambda lives on in the design.
    ActorDesign design{row.type, row.label, [row] { return row.puppet(row.coat); }, row.strength, row.voice};
    design.lock = row.lock;
    designs.push_back(design);

    // The same object is now rewritten into the cousin, after the push above has stored the beast.
    // Strength and voice carry over; the element must be set before the toughness line reads it.
    design.type = row.cousin.type;
    design.label = row.cousin.label;
    design.element = row.cousin.element;
    design.lock = row.cousin.lock;
    design.puppet = [row] { return Dressed(row.puppet(row.cousin.coat), row.cousin); };
    (design.element == Element::Fire ? design.strength.damage : design.strength.health) *= kCousinsToughness;
    designs.push_back(design);
  }
  return designs;
}

}  // namespace content::actors
