/*
 * Models the spaceship and the sandbox turret from simple solids, as pieces that `ships.cpp`
 * assembles. Pieces are split where they need another material, such as glass or glow, or where
 * they must move on their own. The seat, muzzle, nozzle and trunnion constants place both the
 * drawn parts and the working ones, so moving a constant keeps the two together. Paired parts are
 * modelled on the right side only and then mirrored.
 */
#include "content/ships/ship_models.h"

#include "content/space/modules/module_looks.h"

namespace content::ship_models {
namespace {

using namespace palette;
using space::module_looks::Barrel;

Model Fuselage() {
  // Points are tested after the flattening but before the lift, so heights are measured from the
  // fuselage's axis. The nose is tested first, which makes its underside red as well.
  const auto livery = [](Vec3 point, Vec3) { return point.z > 1.9f ? kCherry : point.y < -0.3f ? kSilver : kSnow; };
  return Spindle({{0, -2},
                  {0.5f, -1.95f},
                  {0.85f, -1},
                  {0.95f, 0.1f},
                  {0.82f, 1.1f},
                  {0.55f, 1.9f},
                  {0.28f, 2.4f},
                  {0, 2.6f}},
                 12)
      .Scaled({1, 0.72f, 1})
      .PaintedBy(livery)
      .At({0, 1.05f, 0});
}

Model ArmedWing() {
  return {
      Wing({{0.9f, 0.7f}, {-0.1f, 2.2f}, {-1.1f, 2.2f}, {-1.5f, 0.7f}}, 0.16f).At({0, 0.92f, 0}).Painted(kCobalt),
      Wing({{0.16f, 1.6f}, {0, 1.85f}, {-1.1f, 1.85f}, {-1.17f, 1.6f}}, 0.19f).At({0, 0.92f, 0}).Painted(kSignalYellow),
      Capsule(0.2f, 1.9f).Turned({90, 0, 0}).At({kShipMuzzle.x, kShipMuzzle.y, -0.4f}).Painted(kCherry),
      Barrel(0.07f, 0.4f, kShipMuzzle.z, 6).At({kShipMuzzle.x, kShipMuzzle.y, 0}).Painted(kCharcoal)};
}

Model Thruster() {
  const Model fin =
      Extrusion({{-0.9f, 0}, {-1.75f, 0.95f}, {-2.25f, 0.95f}, {-2, 0}}, 0.1f).At({0, 0.3f, 0}).Turned({0, 0, -22});
  return Model{Spindle({{0.36f, -2}, {0.44f, -1.4f}, {0.36f, -0.6f}, {0, -0.3f}}, 10).Painted(kSilver),
               Spindle({{0, -2.2f}, {0.4f, -2.3f}, {0.32f, -2}, {0.36f, -2}}, 10).Painted(kCharcoal),
               fin.Painted(kCherry)}
      .At({kShipNozzle.x, kShipNozzle.y, 0});
}

Model Skid() {
  return Model{Rod({0.85f, 0.1f, -1.2f}, {0.85f, 0.1f, 1.1f}, 0.08f),
               Rod({0.85f, 0.1f, 1.1f}, {0.85f, 0.28f, 1.4f}, 0.08f),
               Rod({0.85f, 0.1f, -0.7f}, {0.5f, 0.6f, -0.7f}, 0.06f).Repeated(2, {0, 0, 1.4f})}
      .Painted(kSlate);
}

}  // namespace

Model ShipHull() {
  const Model sill = Torus(0.62f, 0.07f).Scaled({1, 1, 1.4f}).At({0, 1.58f, kShipSeat.z}).Painted(kCobalt);
  // The fuselage has no opening. This dark oval rises to 1.75, just above the skin at about 1.70,
  // and looks like a cockpit well. Sill, well and canopy share the 1.4 stretch so that they fit
  // each other.
  const Model well = Cylinder(0.6f, 0.3f).Scaled({1, 1, 1.4f}).At({0, 1.6f, kShipSeat.z}).Painted(kCharcoal);
  return {Fuselage(), sill, well, Model{ArmedWing(), Thruster(), Skid()}.Mirrored()};
}

Model ShipCanopy() { return Ball(0.64f, 12).Scaled({1, 1.1f, 1.4f}).At({0, 1.68f, kShipSeat.z}).Painted(kSky); }

Model ShipLamps() {
  // A flattened ball that fills the dish of the nozzle and bulges slightly past its rim.
  return Model{Ball(0.26f, 8).Scaled({1, 1, 0.3f}).At(kShipNozzle + kForward * 0.05f).Painted(kPlasma),
               Ball(0.11f, 6).At({0.42f, 1.12f, 1.95f}).Painted(kLemon)}
      .Mirrored();
}

Model TurretBase() {
  const auto stripes = [](Vec3 point, Vec3) {
    // The sine changes sign every 30 degrees, which gives six yellow and six dark stripes.
    return std::sin(std::atan2(point.x, point.z) * 6) > 0 ? kSignalYellow : kCharcoal;
  };
  const Model leg{Extrusion({{0.4f, 0.6f}, {1.5f, 0.2f}, {1.5f, 0.08f}, {0.4f, 0.15f}}, 0.26f).Painted(kSlate),
                  Cone(0.3f, 0.14f, 0.22f, 8).At({0, 0.07f, 1.45f}).Painted(kCharcoal)};
  return {leg.Turned({0, 45, 0}).Ringed(4), Cone(0.75f, 0.6f, 0.55f, 12).At({0, 0.35f, 0}).Painted(kSteel),
          Cylinder(0.72f, 0.16f, 12).PaintedBy(stripes).At({0, 0.7f, 0})};
}

Model TurretYoke() {
  // The brass pin sits at the trunnion's height, on the line about which the gun pitches. The seat
  // lies on the centre line and is left out of the mirroring.
  const Model cheek{
      Extrusion({{-0.5f, 0.9f}, {0.5f, 0.9f}, {0.26f, 1.85f}, {-0.26f, 1.85f}}, 0.16f).At({0.5f, 0, 0}).Painted(kTeal),
      Cylinder(0.17f, 0.1f, 8).Turned({0, 0, 90}).At(kTrunnion + kRight * 0.61f).Painted(kBrass)};
  const Model seat{Rod({0, 0.85f, -0.4f}, {0, 0.8f, -1.35f}, 0.07f).Painted(kSlate),
                   Box({0.6f, 0.14f, 0.55f}, 0.06f).At({0, 0.9f, -1.35f}).Painted(kCherry),
                   Box({0.6f, 0.55f, 0.12f}, 0.06f).Turned({-10, 0, 0}).At({0, 1.2f, -1.66f}).Painted(kCherry)};
  return {Cylinder(0.62f, 0.14f).At({0, 0.85f, 0}).Painted(kTeal), cheek.Mirrored(), seat};
}

// The origin is the trunnion, not the ground, so that pitching the object that carries this mesh
// swings the gun about its pins.
Model TurretGun() {
  const Model side{Box({0.6f, 0.8f, 0.08f}, 0.04f).Turned({0, 22, 0}).At({0.62f, -0.05f, 0.55f}).Painted(kTeal),
                   Rod({0.24f, 0, -0.6f}, {0.3f, 0, -0.85f}, 0.03f).Painted(kSlate),
                   Capsule(0.05f, 0.3f).At({0.3f, 0, -0.85f}).Painted(kCharcoal)};
  // The orange box is 0.6 high against 0.56 for the white one, so it shows as a stripe along the
  // top and bottom.
  return {Box({0.72f, 0.56f, 1.3f}, 0.12f).Painted(kSnow), Box({0.2f, 0.6f, 1}, 0.04f).Painted(kTangerine),
          Barrel(0.12f, 0.6f, 1.9f).Painted(kSlate),
          Spindle({{0, 1.75f}, {0.14f, 1.75f}, {0.26f, 2.1f}, {0, 2}}, 8).Painted(kSilver), side.Mirrored()};
}

Model TurretCoils() {
  // The rings' inner radius of 0.125 just clears the barrel's 0.12. The ball below sits in the
  // dished mouth of the gun.
  return Model{Torus(0.16f, 0.035f, 10).Turned({90, 0, 0}).At({0, 0, 0.9f}).Repeated(3, {0, 0, 0.36f}),
               Ball(0.12f, 6).At({0, 0, 2.06f})}
      .Painted(kMagenta);
}

Model Pilot() {
  // The visor reaches 0.26 forward and the head only 0.22, so it stands out at the front alone.
  return {Capsule(0.24f, 0.6f).Scaled({1.25f, 1, 0.9f}).At({0, 0.3f, 0}).Painted(kTangerine),
          Ball(0.22f).At({0, 0.74f, 0}).Painted(kSnow),
          Ball(0.16f, 8).Scaled({1.1f, 0.7f, 1}).At({0, 0.76f, 0.1f}).Painted(kNavy)};
}

}  // namespace content::ship_models
