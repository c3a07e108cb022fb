/*
 * Models four fighters and the inside of a cockpit out of painted primitives, and makes the engine
 * pods that the large ships use too. A hull function fetches its own look and passes it to
 * EnginePods, which reads nothing but the nozzles and their radius, so flames and pods can share
 * one set of positions. Wings and fins are drawn for the starboard side, tilted and only then
 * mirrored, which keeps the two sides symmetrical. Profiles for Spindle list the radius and then
 * z. Patches of a second colour are a little thicker than the part they lie on, so that they show
 * on both faces.
 */
#include "content/kit/palette.h"
#include "content/space/ships/ship_looks.h"

namespace content::space::ship_looks {
namespace {

using namespace palette;

// A unit ball stretched to an ellipsoid, so `radii` are its half axes.
Model Canopy(Vec3 radii, Vec3 center, Color glass) { return Ball(1, 10).Scaled(radii).At(center).Painted(glass); }

// Red to port and green to starboard.
Model WingLamps(Vec3 starboardTip) {
  const Model lamp = Ball(0.16f, 6);
  // The port lamp is placed by negating x instead of with Mirrored, which would give both lamps
  // the same colour.
  return {lamp.At(starboardTip).Painted(kMint), lamp.At(starboardTip * Vec3{-1, 1, 1}).Painted(kCoral)};
}

Model WaspHull() {
  const Model wing{
      Wing({{0.8f, 0.8f}, {-3, 0.8f}, {-2.4f, 3}, {-0.6f, 5}, {0.7f, 5}, {-0.2f, 2.8f}}, 0.24f).Painted(kSnow),
      Wing({{0.1f, 3.4f}, {-2.05f, 3.4f}, {-1.4f, 4.1f}, {0.4f, 4.1f}}, 0.3f).Painted(kSignalYellow),
      Spindle({{0, -1.3f}, {0.26f, -0.8f}, {0.26f, 0.9f}, {0, 2}}, 6).At({5, 0, 0}).Painted(kCharcoal)};
  // Drawn upright at the middle of the ship. The turn by -22 degrees below comes before the move,
  // so the fin leans outward about its own root.
  const Model fin{Extrusion({{-1.6f, 0}, {-3.6f, 0}, {-4.3f, 1.9f}, {-3.4f, 1.9f}}, 0.16f).Painted(kSignalYellow),
                  Extrusion({{-3, 1.45f}, {-4.15f, 1.45f}, {-4.35f, 1.95f}, {-3.4f, 1.95f}}, 0.2f).Painted(kCharcoal)};
  return {Spindle({{0, -3.9f}, {0.7f, -3.5f}, {1.15f, -1.2f}, {1.05f, 1.4f}, {0.62f, 3.9f}})
              .Scaled({1, 0.8f, 1})
              .Faceted()
              .Painted(kSnow),
          Spindle({{0.63f, 3.9f}, {0.4f, 5}, {0, 5.9f}}).Scaled({1, 0.8f, 1}).Faceted().Painted(kSignalYellow),
          Box({0.7f, 0.5f, 0.45f}, 0.12f).At({0, 0.72f, -2.3f}).Repeated(3, kForward * 0.7f).Painted(kCharcoal),
          Canopy({0.62f, 0.68f, 1.5f}, {0, 0.72f, 1.3f}, kNavy),
          Wing({{3.6f, 0.5f}, {2.5f, 0.6f}, {2.2f, 1.8f}, {2.7f, 1.8f}}, 0.12f).Mirrored().Painted(kSignalYellow),
          wing.Mirrored(),
          fin.Turned({0, 0, -22}).At({1.3f, 0.4f, 0}).Mirrored(),
          EnginePods(Wasp(), 4.2f, kSignalYellow)};
}

Model HeronHull() {
  const Model wing{
      Wing({{2.2f, 0.9f}, {-3.6f, 0.9f}, {-4.2f, 6.4f}, {-2.8f, 6.4f}, {0, 3}}, 0.3f).Painted(kSilver),
      Wing({{-1.3f, 4.6f}, {-4.02f, 4.6f}, {-4.12f, 5.5f}, {-2.05f, 5.5f}}, 0.36f).Painted(kTeal),
      Extrusion({{-2.6f, 0}, {-4.3f, -0.9f}, {-4.2f, 0}, {-4.9f, 1.3f}}, 0.16f).At({6.4f, 0, 0}).Painted(kTeal)};
  const Model tail{Extrusion({{-2.4f, 0}, {-4.6f, 0}, {-5.5f, 2.2f}, {-4.5f, 2.2f}}, 0.2f)
                       .At({2.2f, 0.5f, 0})
                       .Mirrored()
                       .Painted(kSnow),
                   Box({5.2f, 0.16f, 1.1f}, 0.06f).At({0, 2.7f, -5}).Painted(kTeal)};
  return {Spindle({{0, -4.4f}, {0.9f, -3.8f}, {1.35f, -1}, {1.05f, 2.6f}, {0.55f, 5.2f}})
              .Scaled({1, 0.8f, 1})
              .Faceted()
              .Painted(kSnow),
          Spindle({{0.56f, 5.2f}, {0.3f, 6.8f}, {0, 8.4f}}).Scaled({1, 0.8f, 1}).Faceted().Painted(kTangerine),
          Prow({1.1f, 0.7f, 3.6f}, {0.7f, 1}, 0.2f).At({0, 0.9f, -1.4f}).Painted(kTeal),
          Canopy({0.66f, 0.7f, 1.7f}, {0, 0.74f, 2.1f}, kNavy),
          wing.Mirrored(),
          tail,
          EnginePods(Heron(), 6, kTeal)};
}

Model JackalHull() {
  const Model claw{
      Wing({{0.6f, 0.6f}, {-2.6f, 0.6f}, {-2.2f, 3.6f}, {0.4f, 5.6f}, {4.6f, 5.2f}, {1, 4.2f}, {-0.2f, 2.6f}}, 0.4f)
          .Painted(kCherry),
      Wing({{1.6f, 4.3f}, {1.5f, 5.55f}, {4.8f, 5.25f}}, 0.48f).Painted(kCream)};
  return {Spindle({{0, -3}, {1.2f, -2.4f}, {1.5f, -0.4f}, {0.9f, 2}, {0, 3.8f}}, 6).Faceted().Painted(kWine),
          claw.Turned({0, 0, -14}).Mirrored(), Extrusion({{0.6f, 1}, {-2.2f, 1}, {-3.6f, 3.4f}}, 0.3f).Painted(kCherry),
          EnginePods(Jackal(), 2.4f, kCharcoal)};
}

Model BruteHull() {
  const Model blade{
      Wing({{1.6f, 1}, {-3, 1}, {-3.4f, 5.6f}, {-1.2f, 6}}, 0.45f).Painted(kPlum),
      Spindle({{0, -3.6f}, {0.55f, -2.6f}, {0.45f, 0}, {0, 2.8f}}, 5).Faceted().At({5.8f, 0, 0}).Painted(kCherry)};
  return {Prow({4.2f, 3, 9}, {0.55f, 0.5f}, 0.6f).At({0, 0, 0.6f}).Painted(kWine),
          Cone(0.5f, 3.4f, 0, 5).Faceted().Turned({90, 0, 0}).At({1.3f, -0.5f, 5.6f}).Mirrored().Painted(kCream),
          blade.Turned({0, 0, 26}).Mirrored(), blade.Turned({0, 0, -26}).Mirrored(),
          EnginePods(Brute(), 3.4f, kCharcoal)};
}

// `right` is the centre of the starboard eye. The slant is applied before the mirroring, so the
// eyes tilt toward each other.
Model GlaringEyes(Vec3 right) {
  return Box({0.7f, 0.22f, 1}, 0).Turned({12, -15, 20}).At(right).Mirrored().Painted(kSpark);
}

// Shared by Cockpit and CockpitLamps. Both build their parts about the panel's own centre and then
// apply this same turn and move, so the lamps stay on the screens when the panel is shifted.
constexpr Vec3 kPanelCenter{0, -0.45f, 0.86f};
constexpr Vec3 kPanelTilt{22, 0, 0};

}  // namespace

// A pod has its exit at the nozzle's position and runs forward from there by `length`. Its widths
// are multiples of the nozzle's radius: for the Wasp, with 0.5 and a length of 4.2, the cowl is
// widest at 0.7, 2.52 ahead of the exit. The slate part forms the exit, sunk in by half a radius,
// and meets the cowl at 0.16 of the length with almost the same radius, 1.32 against 1.3 times.
Model EnginePods(const ShipLook& look, float length, Color color) {
  const float radius = look.nozzleRadius;
  const Model pod{
      Spindle({{1.3f * radius, 0.16f * length}, {1.4f * radius, 0.6f * length}, {1.05f * radius, length}, {0, length}},
              10)
          .Painted(color),
      Spindle({{0, 0.5f * radius}, {radius, 0}, {1.15f * radius, 0}, {1.32f * radius, 0.16f * length}}, 10)
          .Faceted()
          .Painted(kSlate)};
  Model pods;
  for (const Vec3& nozzle : look.nozzles) pods += pod.At(nozzle);
  return pods;
}

const ShipLook& Wasp() {
  static const ShipLook look{"Wasp",
                             WaspHull,
                             [] {
                               // The rear end of the pod on the wing's tip, which WaspHull puts at
                               // x = 5 with its tail at z = -1.3.
                               return WingLamps({5, 0, -1.3f});
                             },
                             {{-1.3f, 0, -4.3f}, {1.3f, 0, -4.3f}},
                             0.5f,
                             kPlasma,
                             {{{0, 0.2f, 0.4f}, {3.4f, 1, 4.8f}}, {{0, 0, -0.4f}, {5.3f, 0.35f, 2.6f}}}};
  return look;
}

const ShipLook& Heron() {
  static const ShipLook look{"Heron",
                             HeronHull,
                             [] {
                               // The upper rear corner of the winglet in HeronHull, at x = 6.4.
                               return WingLamps({6.4f, 1.3f, -4.9f});
                             },
                             {{-2.2f, 0, -5.2f}, {2.2f, 0, -5.2f}},
                             0.6f,
                             kMint,
                             {{{0, 0.2f, 0.8f}, {4, 1.1f, 6}}, {{0, 0.2f, -1.4f}, {6.6f, 0.5f, 3.5f}}}};
  return look;
}

// A single nozzle on the centre line, so this ship has one pod.
const ShipLook& Jackal() {
  static const ShipLook look{"Jackal",
                             JackalHull,
                             [] {
                               return GlaringEyes({0.5f, 0.72f, 1.8f});
                             },
                             {{0, 0, -3.8f}},
                             0.8f,
                             kFlame,
                             {{{0, 0, 0.2f}, {5.2f, 1.9f, 4}}}};
  return look;
}

// The one volume reaches 5.6 to the side and 2.8 up and down, enough for the tips of the tilted
// blades, at about 5.2 and 2.5.
const ShipLook& Brute() {
  static const ShipLook look{"Brute",
                             BruteHull,
                             [] {
                               return GlaringEyes({0.65f, 0.9f, 3.8f});
                             },
                             {{-1.2f, 0, -5.2f}, {1.2f, 0, -5.2f}},
                             0.8f,
                             kMagenta,
                             {{kZero, {5.6f, 2.8f, 5.2f}}}};
  return look;
}

Model Cockpit(Color trim) {
  const Model panel{Box({1.15f, 0.3f, 0.1f}, 0.04f).Painted(kSlate),
                    Box({1.19f, 0.03f, 0.2f}, 0.012f).At({0, 0.155f, -0.02f}).Painted(kCharcoal),
                    Box({0.25f, 0.17f, 0.02f}, 0.008f).At({-0.38f, 0.03f, -0.05f}).Mirrored().Painted(kInk)};
  const Model side{Box({0.5f, 0.26f, 0.1f}, 0.04f).Turned({22, 38, -8}).At({0.72f, -0.49f, 0.7f}).Painted(kCharcoal),
                   Rod({0.58f, -0.32f, 0.88f}, {0.86f, -0.34f, 0.2f}, 0.03f).Painted(trim),
                   Rod({0.58f, -0.32f, 0.88f}, {0.66f, 0.16f, 0.74f}, 0.018f).Painted(kSteel),
                   Rod({0.66f, 0.16f, 0.74f}, {0.3f, 0.52f, 0.66f}, 0.018f).Painted(kSteel),
                   Box({0.1f, 0.6f, 1.7f}, 0.03f).At({0.86f, -0.66f, -0.2f}).Painted(kSlate)};
  return {panel.Turned(kPanelTilt).At(kPanelCenter), side.Mirrored(),
          Rod({-0.3f, 0.52f, 0.66f}, {0.3f, 0.52f, 0.66f}, 0.018f).Painted(kSteel),
          Box({1.7f, 0.06f, 2}, 0).At({0, -0.7f, 0}).Painted(kInk),
          Box({0.7f, 0.9f, 0.2f}, 0.08f).At({0, -0.4f, -0.75f}).Painted(trim)};
}

Model CockpitLamps() {
  constexpr float kDimming = 0.4f;  // so that the HUD can be read over them
  // The screens' surface is at z = -0.06 and a mark spans -0.066 to -0.062, just in front of it on
  // the pilot's side. Any further back, and the marks would sink into the glass.
  const auto mark = [](Vec2 size, Vec2 place, Color color) {
    return Box({size, 0.004f}, 0).At({place, -0.064f}).Painted(color.Shaded(kDimming));
  };
  const Model dial =
      Torus(0.05f, 0.005f).Turned({90, 0, 0}).At({0.33f, 0.04f, -0.064f}).Painted(kPlasma.Shaded(kDimming));
  // These three bars differ in length but all begin at x = -0.475, as each centre is shifted by
  // half the difference: -0.38 - 0.095 and -0.41 - 0.065 give the same edge.
  const Model lamps{mark({0.19f, 0.012f}, {-0.38f, 0.085f}, kMint),
                    mark({0.13f, 0.012f}, {-0.41f, 0.055f}, kMint),
                    mark({0.16f, 0.012f}, {-0.395f, 0.025f}, kSignalYellow),
                    dial,
                    mark({0.006f, 0.045f}, {0.33f, 0.06f}, kSnow),
                    mark({0.05f, 0.014f}, {0.45f, 0.02f}, kPlasma).Repeated(3, kUp * 0.03f),
                    mark({0.03f, 0.014f}, {-0.16f, 0.11f}, kTangerine).Repeated(5, kRight * 0.08f)};
  return lamps.Turned(kPanelTilt).At(kPanelCenter);
}

}  // namespace content::space::ship_looks
