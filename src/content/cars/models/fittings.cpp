/*
 * Builds small models out of primitives such as boxes, rods and lathes, and hangs lamps on a body.
 * The functions that return a model work from their arguments and constants alone, while the lamp
 * functions append to the body's list. Paired parts are built on the right, at positive X, and
 * then mirrored, so their positions must already be measured from the vehicle's middle plane. The
 * figure and its eyes are placed from the same head position and stay together when a posture
 * changes.
 */
#include "content/cars/models/fittings.h"

namespace content::fittings {
namespace {

using namespace palette;

constexpr float kHelmetRadius = 0.19f;

// The offset runs along world up and not along the spine, so a leaning figure still carries its
// head 0.16 straight above the neck.
Vec3 HeadOf(const Posture& posture) { return posture.neck + kUp * 0.16f; }

// The ball is 5% wider than the first rod, to fill the gap where the two rods meet at an angle. A
// radius of 0.06 gives a ball of 0.063 and a second rod of 0.051.
Model Limb(Vec3 from, Vec3 joint, Vec3 to, float radius) {
  return {Rod(from, joint, radius), Ball(radius * 1.05f, 6).At(joint), Rod(joint, to, radius * 0.85f)};
}

// The right one, and its mirror image as `leftType`.
void AddPair(Bodywork& body, CarLightType rightType, CarLightType leftType, const Model& right) {
  body.lamps.push_back({rightType, right});
  // The mirroring is about X = 0, so `right` must be in its final place. A model still at the
  // origin would give two lamps on the same spot.
  body.lamps.push_back({leftType, right.Scaled({-1, 1, 1})});
}

void AddIndicators(Bodywork& body, Vec3 right) {
  AddPair(body, CarLightType::TurnRight, CarLightType::TurnLeft,
          Box({0.11f, 0.12f, 0.1f}, 0).Painted(kTangerine.Shaded(1.15f)).At(right));
}

}  // namespace

Model Face(const std::vector<Vec3>& corners) {
  Mesh mesh;
  // A fan of triangles around corner 0: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three
  // corners give no triangle.
  for (uint32_t i = 0; i < corners.size(); ++i) {
    // A vertex is added even when its triangle is skipped, which keeps vertex i equal to corner i
    // for the indices below.
    mesh.vertices.push_back({.position = corners[i]});
    // A repeated corner, or three in a line, makes the cross product vanish, and that triangle is
    // left out. Testing i first also keeps i - 1 from wrapping around at 0.
    const bool hasArea = i >= 2 && Length(Cross(corners[i - 1] - corners[0], corners[i] - corners[0])) > kTinyLength;
    if (hasArea) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
  }
  return Model(std::move(mesh)).Faceted();
}

Model Beam(Vec3 from, Vec3 to, float thickness) {
  // The box has its length along Z, is turned to point from one end to the other, and is then
  // moved to the midpoint. The ends must differ, or there is no direction to turn to.
  return Box({thickness, thickness, Distance(from, to)}, 0).Rotated(LookRotation(to - from)).At((from + to) / 2.f);
}

Model Disc(float radius, float thickness, int sides) { return Cylinder(radius, thickness, sides).Turned({90, 0, 0}); }

Model RoadWheel(float radius, float width, Color rim, Tread tread) {
  constexpr int kSides = 14;
  // The shoulder is capped at 60% of the half width, so that the two shoulders of a thin tyre
  // cannot meet. A width of 0.18 gives 0.054, and one of 0.34 reaches the limit of 0.06.
  const float half = width / 2, hole = radius * 0.62f, shoulder = std::min(0.06f, half * 0.6f);
  // A knobbly tyre is 0.03 smaller so that its lugs can stand out without making the wheel larger.
  // They are 0.08 tall and centred 0.04 inside the radius, so they end exactly on it.
  const float crown = tread == Tread::Knobbly ? radius - 0.03f : radius;
  Model wheel{Lathe({{hole, -half},
                     {crown - shoulder, -half},
                     {crown, shoulder - half},
                     {crown, half - shoulder},
                     {crown - shoulder, half},
                     {hole, half}},
                    kSides)
                  .Painted(kCharcoal),
              Lathe({{hole * 0.84f, 0.04f - half}, {hole, -half}}, kSides).Painted(rim),
              Lathe({{hole, half}, {hole * 0.84f, half - 0.04f}}, kSides).Painted(rim),
              Cylinder(hole * 0.86f, width - 0.08f, 8).Painted(kInk),
              Box({radius * 0.17f, width - 0.03f, hole * 0.9f}, 0).At({0, 0, hole * 0.45f}).Ringed(5).Painted(rim),
              Cylinder(radius * 0.15f, width + 0.02f, 6).Painted(kSilver)};
  if (tread == Tread::Knobbly) {
    wheel += Box({radius * 0.24f, width * 0.94f, 0.08f}, 0)
                 .At({0, 0, radius - 0.04f})
                 .Ringed(kSides)
                 .Painted(kCharcoal.Shaded(0.85f));
  }
  // The parts above are built with the axle along Y, and this lays it along X.
  return wheel.Turned({0, 0, 90});
}

Model SteeringWheel() {
  return Model{Torus(0.16f, 0.022f, 8).Turned({90, 0, 0}).Painted(kInk), Box({0.3f, 0.05f, 0.02f}, 0).Painted(kSilver)};
}

Model Propeller(float radius, int blades, Color color) {
  // A blade reaches from 0.1 to 1.0 of the radius, and the hub, at 0.24, hides the inner ends.
  return {Box({radius * 0.42f, 0.02f, radius * 0.9f}, 0)
              .Turned({0, 0, 28})
              .At({0, 0, radius * 0.55f})
              .Ringed(blades)
              .Painted(color),
          Ball(radius * 0.24f, 6).Painted(kSilver)};
}

Model Roundel(int digit, float radius) {
  // Which of the seven bars each digit shows, from the lowest bit: clockwise from the top, and then the middle.
  constexpr uint8_t kDigits[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  // The order must match the bits of kDigits. Positions are in units of `unit`, and the bars with
  // x = 0 are the ones that lie flat.
  constexpr Vec2 kBars[] = {{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 0}};
  const float unit = radius * 0.27f;
  Model roundel = Disc(radius, 0.012f, 12).Painted(kSnow);
  for (int bar = 0; bar < Count(kBars); ++bar) {
    // The digit wraps at ten, so 12 shows as 2.
    if (!(kDigits[digit % Count(kDigits)] >> bar & 1)) continue;
    const Vec2 size = kBars[bar].x == 0 ? Vec2(2.8f, 0.8f) : Vec2(0.8f, 2.8f);
    // The disc's face is at -0.006, and the bars float another 0.006 in front of it so that the
    // two surfaces do not coincide.
    roundel += Sheet(size * unit).Turned({-90, 0, 0}).At({kBars[bar] * unit, -0.012f}).Painted(kInk);
  }
  return roundel;
}

Model Driver(const Posture& posture, const Livery& livery) {
  const Vec3 spine = posture.neck - posture.hips;
  const Vec3 shoulder = posture.neck - Normalized(spine) * 0.09f + kRight * 0.2f;
  Model half{Limb(shoulder, posture.elbow, posture.hand, 0.06f).Painted(livery.accent),
             Ball(0.075f, 6).At(shoulder).Painted(livery.accent), Ball(0.065f, 6).At(posture.hand).Painted(kCharcoal)};
  // A posture gives both knee and foot or neither: the knee alone is tested, and the foot is read
  // along with it.
  if (posture.knee) {
    half += Limb(posture.hips + kRight * 0.1f, *posture.knee, *posture.foot, 0.085f).Painted(kNavy);
    half += Box({0.13f, 0.12f, 0.28f}).At(*posture.foot + kForward * 0.05f).Painted(kCharcoal);
  }
  // The second ball is 0.006 larger but squeezed to 30% in X, so it shows as a stripe over the
  // middle of the helmet.
  const Model helmet{Ball(kHelmetRadius).Painted(kSnow),
                     Ball(kHelmetRadius + 0.006f).Scaled({0.3f, 1, 1}).Painted(livery.paint),
                     Box({0.26f, 0.11f, 0.17f}, 0.05f).At({0, 0, 0.12f}).Painted(kNavy)};
  const Model torso = Box({0.38f, Length(spine), 0.24f}, 0.07f).Rotated(FromToRotation(kUp, spine));
  return {half.Mirrored(), torso.At(posture.hips + spine / 2.f).Painted(livery.accent), helmet.At(HeadOf(posture))};
}

// This is 0.23 ahead of the head's centre, which leaves the eyes 0.04 outside the helmet.
Vec3 EyesOf(const Posture& posture) { return HeadOf(posture) + kForward * (kHelmetRadius + 0.04f); }

void AddFrontLamps(Bodywork& body, Vec3 right, Lens lens) {
  const Model glass = lens == Lens::Round ? Disc(0.115f, 0.12f) : Box({0.3f, 0.12f, 0.12f}, 0.025f);
  AddPair(body, CarLightType::Main, CarLightType::Main, glass.Painted(kLemon.Shaded(1.05f)).At(right));
  // Measured from the glass's half width, so that a wider lens pushes the indicator out. The slim
  // one gives 0.15 + 0.07 = 0.22, a gap of 0.015 to an indicator 0.11 wide.
  AddIndicators(body, right + kRight * (glass.Extent().extents.x + 0.07f));
}

void AddRearLamps(Bodywork& body, Vec3 right) {
  AddPair(body, CarLightType::Brake, CarLightType::Brake,
          Box({0.28f, 0.14f, 0.1f}, 0).Painted(Color::Hex(0xff3028)).At(right));
  AddIndicators(body, right + kRight * 0.205f);
  // Both reversing lenses go into a single entry and so act as one lamp, unlike the brake lamps,
  // which have an entry for each side.
  body.lamps.push_back(
      {CarLightType::Reverse, Box({0.1f, 0.1f, 0.1f}, 0).Painted(kSnow).At(right + kLeft * 0.2f).Mirrored()});
}

}  // namespace content::fittings
