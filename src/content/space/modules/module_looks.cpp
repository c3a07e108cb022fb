/*
 * Builds the module and turret models out of primitive solids, and draws the flat icons for the
 * HUD. A model function poses and paints its parts, returns them joined as one Model and keeps
 * nothing between calls. An icon is drawn on the first call and held in a static, so later calls
 * hand out the same sprite. Guns and racks lie along +Z, with their lengths written as plain
 * numbers. The module recipes state muzzle and tube positions separately, so a barrel that changes
 * length here needs its muzzle moved there too.
 */
#include "content/space/modules/module_looks.h"

namespace content::space::module_looks {
namespace {

using namespace palette;

// The torus starts out lying flat around Y, as the shield generator's coils use it; the quarter
// turn about X makes it encircle the barrel axis instead.
Model Collar(float radius, float thickness, float ahead) {
  return Torus(radius, thickness, 8).Turned({90, 0, 0}).At({0, 0, ahead});
}

// `ahead` is where the base sits, not the middle. The cone is centred on its origin, hence the
// shift by half its length: a length of 0.55 at 0.8 spans 0.8 to 1.35.
Model NoseCone(float radius, float length, float ahead) {
  return Cone(radius, length, 0.02f, 8).Turned({90, 0, 0}).At({0, 0, ahead + length / 2});
}

Model Housing(Vec3 size, Color trim) {
  return {Box(size, 0.1f).Painted(kSlate), Box({size.x + 0.04f, size.y + 0.04f, size.z * 0.25f}, 0.1f).Painted(trim)};
}

}  // namespace

Model Barrel(float radius, float from, float to, int sides) { return Rod({0, 0, from}, {0, 0, to}, radius, sides); }

Model PulseCannon(Color trim) {
  return {Housing({0.55f, 0.5f, 1.2f}, trim), Barrel(0.11f, 0.5f, 2).Painted(kSilver),
          Barrel(0.19f, 0.72f, 0.82f).Repeated(3, {0, 0, 0.22f}).Painted(trim),
          Barrel(0.16f, 1.75f, 2.05f).Painted(kCharcoal)};
}

Model Autocannon() {
  // Built on the axis and only then moved aside and mirrored, which puts the pair at x = 0.17 and
  // -0.17, where the recipe has its two muzzles.
  const Model barrel{Barrel(0.08f, 0.4f, 2, 6).Painted(kSteel), Barrel(0.12f, 1.8f, 2.05f, 6).Painted(kCharcoal)};
  return {Housing({0.7f, 0.45f, 1.1f}, kSignalYellow), barrel.At({0.17f, 0, 0}).Mirrored(),
          Box({0.62f, 0.26f, 0.14f}).At({0, 0, 1.3f}).Painted(kSlate),
          Cylinder(0.3f, 0.5f, 10).Turned({0, 0, 90}).At({0, 0.3f, -0.25f}).Painted(kBrass)};
}

Model IonBurster() {
  // The lift off the axis has to come before the ringing; the other way round, all three prongs
  // would be turned in place on the axis.
  const Model prong = Box({0.09f, 0.16f, 1.3f}).At({0, 0.24f, 1.15f}).Painted(kSilver).Ringed(3, kForward);
  return {Barrel(0.32f, -0.6f, 0.55f).Painted(kSlate), Collar(0.32f, 0.07f, -0.1f).Painted(kLime), prong,
          Ball(0.17f, 6).At({0, 0, 0.8f}).Repeated(3, {0, 0, 0.36f}).Painted(kLime)};
}

Model Thumper() {
  return {Housing({0.8f, 0.75f, 1.3f}, kTangerine), Barrel(0.24f, 0.5f, 1.9f).Painted(kSteel),
          Box({0.72f, 0.5f, 0.42f}, 0.08f).At({0, 0, 1.9f}).Painted(kCharcoal),
          Barrel(0.07f, 0.5f, 1.3f, 6).At({0.22f, 0.27f, 0}).Mirrored().Painted(kSilver)};
}

Model BeamEmitter(Color glow) {
  // The cone opens forward, from 0.16 to 0.34 between z = 0.6 and 1.5, and the collar at 1.5 hides
  // its rim. The glowing ball sits in that mouth.
  return {Housing({0.55f, 0.55f, 1.2f}, glow),
          Box({0.75f, 0.05f, 0.7f}, 0).At({0, -0.14f, -0.15f}).Repeated(3, {0, 0.14f, 0}).Painted(kSilver),
          Cone(0.16f, 0.9f, 0.34f, 8).Turned({90, 0, 0}).At({0, 0, 1.05f}).Painted(kSnow),
          Collar(0.33f, 0.06f, 1.5f).Painted(kCharcoal), Ball(0.25f, 8).At({0, 0, 1.47f}).Painted(glow)};
}

Model Lance() {
  // The outline's first coordinate runs forward and its second up, so the rail tapers from 0.32
  // high at 0.3 to 0.1 high at 2.3, level with the recipe's muzzle.
  const Model rail = Extrusion({{0.3f, -0.16f}, {2.3f, -0.05f}, {2.3f, 0.05f}, {0.3f, 0.16f}}, 0.1f).At({0.19f, 0, 0});
  return {Housing({0.6f, 0.45f, 1}, kPlum), rail.Mirrored().Painted(kSnow),
          Barrel(0.07f, 0.4f, 2.1f, 6).Painted(kLilac), Box({0.56f, 0.36f, 0.12f}).At({0, 0, 1}).Painted(kPlum)};
}

Model SeekerRack() {
  // The fin plate crosses the axis. Turned by 45 degrees and then mirrored, two plates form an X
  // of four fins.
  const Model round{Barrel(0.22f, -0.9f, 0.8f).Painted(kSnow), NoseCone(0.22f, 0.55f, 0.8f).Painted(kCherry),
                    Box({0.66f, 0.04f, 0.35f}, 0).At({0, 0, -0.75f}).Turned({0, 0, 45}).Mirrored().Painted(kCherry)};
  return {Box({0.95f, 0.16f, 1.3f}, 0.05f).At({0, 0.2f, 0}).Painted(kSlate), round.At({0.32f, -0.08f, 0}).Mirrored()};
}

Model SwarmPod() {
  // The four noses are one cone set off the axis and ringed. The last cone is turned about Y to
  // face backwards, and closes the tail from -0.7 to -1.2.
  return {Barrel(0.45f, -0.7f, 0.7f, 6).Painted(kSlate), Barrel(0.48f, 0.25f, 0.5f, 6).Painted(kTeal),
          NoseCone(0.13f, 0.35f, 0.7f).At({0.17f, 0.17f, 0}).Ringed(4, kForward).Painted(kSignalYellow),
          NoseCone(0.42f, 0.5f, 0.7f).Turned({0, 180, 0}).Painted(kSteel)};
}

Model ShieldGenerator(Color glow, int coils) {
  // The column grows by one coil spacing for each coil, so the top coil stays 0.08 below its end:
  // 1 coil gives a height of 0.36 with the coil at 0.28, and 4 give 0.84 with the last at 0.76.
  const float height = 0.2f + 0.16f * static_cast<float>(coils);
  return {Cone(0.6f, 0.2f, 0.48f, 8).At({0, 0.1f, 0}).Painted(kSlate),
          Cylinder(0.22f, height, 8).At({0, height / 2, 0}).Painted(kCharcoal),
          Torus(0.3f, 0.055f, 8).At({0, 0.28f, 0}).Repeated(coils, {0, 0.16f, 0}).Painted(kBrass),
          Ball(0.27f, 8).At({0, height + 0.15f, 0}).Painted(glow),
          Rod({0.5f, 0.15f, 0}, {0.33f, height + 0.2f, 0}, 0.045f, 4).Ringed(3).Painted(kSilver)};
}

Model TurretBase() {
  return Lathe({{2.7f, -0.3f}, {2.7f, 0.25f}, {2.2f, 0.7f}, {0, 0.7f}}, 10).Faceted().Painted(kSlate);
}

Model TurretYoke(Color trim) {
  // The cheeks are 0.5 thick around x = 1.55, so their inner faces stand at 1.3 on either side.
  // That limits a head to 2.6 across: the boxes are 2.5 wide, the missile head's band 2.56, and
  // the beam head's ball just fills the gap.
  const Model cheek = Extrusion({{-1.4f, 0.9f}, {1.4f, 0.9f}, {0.7f, 2.7f}, {-0.7f, 2.7f}}, 0.5f).At({1.55f, 0, 0});
  const Model hub = Cylinder(0.5f, 0.2f, 8).Turned({0, 0, 90}).At(kTurretTrunnion + Vec3{1.85f, 0, 0});
  return {Cylinder(2, 0.35f, 10).At({0, 0.85f, 0}).Painted(kSteel), cheek.Mirrored().Painted(kSilver),
          hub.Mirrored().Painted(trim)};
}

Model TwinGunHead(Color trim) {
  const Model barrel{Barrel(0.34f, 1.2f, 2.5f).Painted(kSlate), Barrel(0.2f, 2.5f, 5).Painted(kSteel),
                     Barrel(0.3f, 4.6f, 5.2f).Painted(trim)};
  // The trim box is narrower and shorter than the body but 0.06 taller, so it shows only as a
  // stripe along the top and the underside.
  return {Box({2.5f, 1.6f, 3}, 0.35f).Painted(kSnow), Box({0.5f, 1.66f, 2.4f}, 0.1f).Painted(trim),
          barrel.At({0.65f, 0, 0}).Mirrored()};
}

Model BeamHead(Color trim) {
  return {Ball(1.3f).Painted(kSnow), Barrel(0.4f, 1, 3.6f).Painted(kSlate),
          Collar(0.55f, 0.13f, 1.7f).Repeated(3, {0, 0, 0.6f}).Painted(trim),
          Ball(0.45f, 8).At({0, 0, 3.7f}).Painted(trim)};
}

Model MissileHead(Color trim) {
  // One nose becomes four: the repeat adds a second at y = 0.4 above the one at -0.4, and the
  // mirror copies both to the other side. Their bases sit at 1.5, in the dark front panel.
  return {Box({2.5f, 2, 3}, 0.2f).Painted(kSnow), Box({2.56f, 2.06f, 0.5f}, 0.2f).At({0, 0, 0.6f}).Painted(trim),
          Box({2.1f, 1.6f, 0.1f}, 0).At({0, 0, 1.5f}).Painted(kInk),
          NoseCone(0.33f, 0.7f, 1.5f).At({0.55f, -0.4f, 0}).Repeated(2, {0, 0.8f, 0}).Mirrored().Painted(kCherry)};
}

Asset<Sprite> GunIcon() {
  static const auto icon = Drawing()
                               .Line({{-0.8f, 0.5f}, {0.3f, 0.5f}}, 0.26f)
                               .Line({{-0.3f, 0}, {0.8f, 0}}, 0.26f)
                               .Line({{-0.8f, -0.5f}, {0.3f, -0.5f}}, 0.26f)
                               .ToSprite("Gun");
  return icon;
}

Asset<Sprite> BeamIcon() {
  static const auto icon = Drawing()
                               .Line({{-0.85f, 0}, {0.4f, 0}}, 0.22f)
                               .Disc({0.4f, 0}, 0.28f)
                               .Line({{0.4f, -0.65f}, {0.4f, 0.65f}}, 0.12f)
                               .Line({{0.85f, 0.45f}, {0.4f, 0}, {0.85f, -0.45f}}, 0.12f)
                               .ToSprite("Beam");
  return icon;
}

Asset<Sprite> MissileIcon() {
  static const auto icon = Drawing()
                               .Polygon({{-0.85f, 0.5f},
                                         {-0.4f, 0.2f},
                                         {0.45f, 0.2f},
                                         {0.92f, 0},
                                         {0.45f, -0.2f},
                                         {-0.4f, -0.2f},
                                         {-0.85f, -0.5f},
                                         {-0.7f, 0}})
                               .ToSprite("Missile");
  return icon;
}

Asset<Sprite> TurretIcon() {
  static const auto icon = Drawing()
                               .Disc({-0.15f, -0.2f}, 0.48f)
                               .Block({-0.15f, -0.55f}, {1.4f, 0.34f})
                               .Line({{0, -0.1f}, {0.78f, 0.55f}}, 0.22f)
                               .ToSprite("Turret");
  return icon;
}

Asset<Sprite> ShieldIcon() {
  static const auto icon =
      Drawing()
          .Polygon({{0, 0.85f}, {0.7f, 0.6f}, {0.62f, -0.25f}, {0, -0.88f}, {-0.62f, -0.25f}, {-0.7f, 0.6f}})
          .ToSprite("Shield");
  return icon;
}

}  // namespace content::space::module_looks
