/*
 * Models four large ships out of painted primitives, with hull and lamps kept apart. Each public
 * function holds one static ShipLook: the functions that build the models, the nozzles and their
 * radius, and rough volumes given as centre and half size. A hull asks for its own look to place
 * its engine pods, so the look must store the builders without calling them; a call during the
 * setup of the static would enter that same setup again. Outlines for Wing list z and then the
 * distance outward, those for Extrusion z and then height.
 */
#include "content/kit/palette.h"
#include "content/space/ships/ship_looks.h"

namespace content::space::ship_looks {
namespace {

using namespace palette;

// A row along each flank.
Model Portholes(Vec3 first, int count, float spacing, Color color) {
  // `first` is the rearmost pane on the starboard side, and `count` is for one flank. A pane fills
  // 45 percent of the spacing, so with a spacing of 3.2 it is 1.44 long with a gap of 1.76.
  return Box({0.4f, 0.7f, spacing * 0.45f}, 0).At(first).Repeated(count, kForward * spacing).Mirrored().Painted(color);
}

// Thickness and crossbar scale with the height: a mast of 5 has a bar 3 wide, 3.5 above its foot.
Model Mast(Vec3 foot, float height) {
  return {Rod(foot, foot + kUp * height, height / 30).Painted(kSilver),
          Box({height * 0.6f, height / 14, height / 14}, 0).At(foot + kUp * (height * 0.7f)).Painted(kSnow)};
}

Model BulwarkHull() {
  // The slate box is the strut. It spans x from 4.5 to 8.5 and so ties the hull, whose side is at
  // 6, to the sponson, which begins at 6.5.
  const Model sponson{Prow({5, 5, 30}, {0.6f, 0.6f}, 1).At({9, -1, -5}).Painted(kCobalt),
                      Box({4, 2, 12}, 0.4f).At({6.5f, -1, -8}).Painted(kSlate)};
  return {Box({12, 8, 32}, 1.6f).At({0, 0, -8}).Painted(kSnow),
          Prow({12, 8, 22}, {0.35f, 0.45f}, 1.6f).At({0, 0, 17}).Painted(kSnow),
          Prow({5.4f, 4.2f, 6}, {0.5f, 0.5f}, 0.8f).At({0, 0, 28}).Painted(kCobalt),
          Box({12.3f, 8.3f, 2.4f}, 1.6f).At({0, 0, 4}).Painted(kSignalYellow),
          Box({6, 0.4f, 26}, 0.1f).At({0, 4, -8}).Painted(kSteel),
          Box({5, 5, 7}, 0.6f).Tapered({0.8f, 0.75f}).At({0, 6.2f, -9}).Painted(kSilver),
          Box({8, 2.2f, 5}, 0.7f).At({0, 9.2f, -8.5f}).Painted(kCobalt),
          Mast({0, 10, -10}, 5),
          sponson.Mirrored(),
          EnginePods(Bulwark(), 9, kSilver)};
}

Model BulwarkLamps() {
  // The strip of windows is 0.1 longer than the bridge but narrower, so it shows only at the front
  // and the back.
  return {Box({6.4f, 0.7f, 5.1f}, 0).At({0, 9.3f, -8.5f}).Painted(kPlasma),
          Portholes({5.9f, 1.8f, -20}, 7, 3.2f, kSpark)};
}

// The top of the deck is at y = 0. Runway, edge lines and chevrons end at 0.05, 0.09 and 0.11,
// because surfaces at the same height would flicker where they overlap.
Model CarrierDeck() {
  const Model chevron = Box({5, 0.1f, 1}, 0).Turned({0, 35, 0}).At({2, 0.06f, 0}).Mirrored();
  return {Box({46, 3, 190}, 0.8f).At({0, -1.5f, 0}).Painted(kSlate),
          Box({18, 0.06f, 186}, 0).At({0, 0.02f, 0}).Painted(kCharcoal),
          Box({0.6f, 0.1f, 186}, 0).At({9.6f, 0.04f, 0}).Mirrored().Painted(kSnow),
          chevron.At({0, 0, -66}).Repeated(9, kForward * 19.f).Painted(kSignalYellow),
          Torus(5, 0.35f, 16).Scaled({1, 0.2f, 1}).At({-16, 0.05f, -50}).Repeated(4, kForward * 30.f).Painted(kSky),
          Box({2, 2.4f, 150}, 0.5f).At({23.4f, 0, -12}).Mirrored().Painted(kCobalt)};
}

// Stands on y = 0 about its own origin, and CarrierHull moves it onto the deck.
Model CarrierIsland() {
  return {Box({11, 14, 34}, 1.4f).Tapered({0.8f, 0.75f}).At({0, 7, 0}).Painted(kSnow),
          Box({10.6f, 2, 31.5f}, 0.8f).At({0, 6, 0}).Painted(kCobalt),
          Box({14, 4.5f, 16}, 1.2f).At({0, 16, 3}).Painted(kSilver), Ball(3).At({0, 16, -9}).Painted(kSnow),
          Mast({0, 18, 0}, 13)};
}

Model CarrierHull() {
  return {CarrierDeck(),
          CarrierIsland().At({20, 0, -10}),
          Box({40, 20, 130}, 4).At({0, -13, -30}).Painted(kSnow),
          Prow({40, 20, 62}, {0.4f, 0.35f}, 4)
              .Warped([](Vec3 point) { return point + kUp * ((point.z + 31) / 10); })
              .At({0, -13, 62})
              .Painted(kSnow),
          Box({40.5f, 20.5f, 6}, 4).At({0, -13, 12}).Repeated(2, kForward * 9.f).Painted(kCobalt),
          Prow({12, 12, 90}, {0.6f, 0.6f}, 2.5f).At({25, -14, -42}).Mirrored().Painted(kCobalt),
          Extrusion({{-20, 0}, {-85, 0}, {-92, -16}, {-60, -16}}, 4).At({0, -22, 0}).Painted(kSilver),
          EnginePods(Carrier(), 22, kSilver)};
}

Model CarrierLamps() {
  return {Box({0.7f, 0.3f, 0.7f}, 0).At({10.8f, 0.15f, -90}).Repeated(19, kForward * 10.f).Mirrored().Painted(kPlasma),
          Box({14.2f, 1.2f, 13}, 0).At({20, 16.4f, -7}).Painted(kSpark),
          Box({11.5f, 1.2f, 16.2f}, 0).At({20, 16.4f, -7}).Painted(kSpark),
          Portholes({19.9f, -7.6f, -85}, 13, 7, kSpark)};
}

Model FreighterHull() {
  constexpr Color kCargo[] = {kTangerine, kTeal, kLemon, kBrick, kSky};
  Model cargo;
  for (int crate = 0; crate < 16; ++crate) {
    // The lowest bit of the index picks the side, the next one the layer, and the rest one of four
    // stations 11 apart. Crate 7 is to starboard, on top, at z = -6. Steps of 3 through five
    // colours reach each of them, and here 21 % 5 = 1 gives teal.
    const Vec3 place{crate % 2 ? 4.2f : -4.2f, crate / 2 % 2 ? 3.8f : -3.8f, -17 + 11 * static_cast<float>(crate / 4)};
    cargo += Box({7, 6.4f, 10}, 0.5f).At(place).Painted(kCargo[crate * 3 % Count(kCargo)]);
  }
  return {cargo,
          Box({4, 4, 56}, 0.5f).Painted(kSlate),
          Prow({14, 12, 14}, {0.6f, 0.6f}, 2).At({0, 0, 30}).Painted(kCream),
          Box({14.3f, 12.3f, 2}, 2).At({0, 0, 24.4f}).Painted(kTangerine),
          Box({16, 11, 9}, 2).At({0, 0, -28}).Painted(kCream),
          Mast({0, 5, -28}, 8),
          EnginePods(Freighter(), 8, kTangerine)};
}

Model DreadmawHull() {
  // Turned to point inward, so that the mirrored rows of teeth face each other across the gap
  // between the jaws. Each next tooth sits 0.3 closer to the middle, as the jaw narrows forward.
  const Model tooth = Cone(1.5f, 6, 0, 5).Faceted().Turned({0, 0, 90}).At({6, 0, 40});
  const Model jaw{Wing({{10, 8}, {14, 20}, {46, 17}, {68, 7}, {36, 8}}, 8).Painted(kCherry),
                  tooth.Repeated(4, {-0.3f, 0, 6.5f}).Painted(kCream),
                  Wing({{-20, 10}, {-46, 10}, {-60, 34}, {-44, 30}}, 2.5f).Painted(kCherry),
                  Cone(2, 22, 0, 5).Faceted().Turned({90, 0, 0}).At({31, 0, -38}).Painted(kCream)};
  return {Box({26, 16, 66}, 4).At({0, 0, -18}).Painted(kWine),
          Prow({26, 16, 26}, {0.55f, 0.6f}, 4).At({0, 0, 24}).Painted(kWine),
          Box({27, 17, 3}, 4).At({0, 0, -40}).Repeated(4, kForward * 16.f).Painted(kCharcoal),
          Extrusion({{-10, 0}, {-46, 0}, {-58, -20}, {-40, -16}}, 3).At({0, -7, 0}).Painted(kCherry),
          jaw.Mirrored(),
          EnginePods(Dreadmaw(), 14, kCharcoal)};
}

Model DreadmawLamps() {
  return {Box({5, 1.4f, 5}, 0).Turned({10, -14, 22}).At({5.4f, 4.8f, 30}).Mirrored().Painted(kSpark),
          Ball(3.4f).At({0, 0, 36}).Painted(kFlame), Portholes({12.9f, 1.5f, -44}, 14, 4, kFlame)};
}

}  // namespace

const ShipLook& Bulwark() {
  static const ShipLook look{"Bulwark",
                             BulwarkHull,
                             BulwarkLamps,
                             {{-8.6f, -1, -27}, {0, 0, -27}, {8.6f, -1, -27}},
                             2,
                             kSky,
                             {{{0, 0, 2}, {6, 3.6f, 28}}, {{0, -1, -8}, {11.5f, 2.5f, 18}}}};
  return look;
}

// The volumes follow the deck, the hull below it and the island. The first has half the deck's
// height and length, 1.5 and 95.
const ShipLook& Carrier() {
  static const ShipLook look{
      "Carrier",
      CarrierHull,
      CarrierLamps,
      {{-25, -14, -104}, {-8, -13, -104}, {8, -13, -104}, {25, -14, -104}},
      5,
      kSky,
      {{{0, -1.5f, 0}, {24, 1.5f, 95}}, {{0, -13, -25}, {29, 10, 78}}, {{20, 9, -10}, {6, 9, 16}}}};
  return look;
}

const ShipLook& Freighter() {
  const auto windows = [] { return Box({8, 1.6f, 3}, 0).At({0, 2.6f, 35.6f}).Painted(kPlasma); };
  static const ShipLook look{"Freighter", FreighterHull,        windows, {{-5, 0, -38}, {5, 0, -38}}, 2.6f,
                             kLemon,      {{kZero, {8, 7, 37}}}};
  return look;
}

const ShipLook& Dreadmaw() {
  static const ShipLook look{"Dreadmaw",
                             DreadmawHull,
                             DreadmawLamps,
                             {{-8, 0, -60}, {8, 0, -60}},
                             4.6f,
                             kFlame,
                             {{{0, 0, -12}, {13, 7.6f, 48}}, {{0, 0, 36}, {18, 4, 26}}, {{0, 0, -42}, {30, 1.5f, 14}}}};
  return look;
}

}  // namespace content::space::ship_looks
