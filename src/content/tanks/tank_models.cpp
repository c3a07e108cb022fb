/*
 * Models the tanks and armoured cars, along with their shells, mines and torn tracks, out of
 * simple solids. A RunningGear sets the proportions: wheels, track, fenders, hull and lamps are
 * all measured from it, and the turret's pivot gives the height of the deck. OnTracks and OnTyres
 * pass these to Assembled, which turns each moving part into a mesh of its own, modelled about its
 * own pivot. The finished bodies are kept in statics and handed out by reference. WholeMesh puts
 * the parts of a tracked tank back together in their resting places.
 */
#include "content/tanks/tank_models.h"

#include "content/cars/models/fittings.h"
#include "content/kit/palette.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace content::tanks {
namespace {

using namespace palette;

constexpr float kTrackThickness = 0.09f;
constexpr float kLinkLength = 0.26f;
constexpr Vec3 kAlongZ{90, 0, 0}, kAlongX{0, 0, 90};  // turn what stands along Y

struct Paintwork {
  Color armour, trim;

  Color Shadow() const { return armour.Shaded(0.78f); }
};

// The cylinder is centred and stands along Y, so it is laid along Z and then moved to the middle
// of the span. The ends may be negative, for a tube that reaches behind its origin.
Model Tube(float radius, float from, float to, Color color) {
  return Cylinder(radius, to - from, 10).Turned(kAlongZ).At(kForward * ((from + to) / 2)).Painted(color);
}

// The spokes show that it turns.
Model TrackWheel(const RunningGear& gear, Paintwork paint) {
  // The wheel is smaller than the gear's radius by the thickness of the track, so that it fits
  // inside the band.
  const float radius = gear.radius - kTrackThickness, width = gear.width * 0.8f;
  // The spokes are ringed about Y while the wheel still lies flat; the turn at the end puts the
  // axle along X. The smaller discs are wider than the larger ones, so each shows at the sides.
  const Model spokes = Box({radius * 0.34f, width + 0.07f, radius * 0.26f}, 0).At(kRight * (radius * 0.55f)).Ringed(3);
  return Model{Cylinder(radius, width).Painted(kCharcoal),
               Cylinder(radius * 0.84f, width + 0.04f).Painted(paint.armour), spokes.Painted(kCharcoal),
               Cylinder(radius * 0.26f, width + 0.16f, 6).Painted(paint.trim)}
      .Turned(kAlongX);
}

// A band around the row of wheels, whose every cross-section rides on the nearest one.
Mesh TrackBand(const RunningGear& gear) {
  // The loop starts on top of the front wheel, goes round its front to the bottom, back under the
  // row, up round the rear wheel and forward along the top. Its last section is in the same place
  // as its first, but has its own vertices because the pattern has moved on by a whole lap. Five
  // wheels give 7 + 3 + 7 + 4 = 21 sections.
  constexpr int kBendSteps = 6;
  struct Section {
    int wheel;
    float angle;  // about the axle, from the top towards the front
  };
  const int last = gear.count - 1;
  std::vector<Section> loop;
  for (int step = 0; step <= kBendSteps; ++step) loop.push_back({0, 180.f * step / kBendSteps});
  for (int wheel = 1; wheel < last; ++wheel) loop.push_back({wheel, 180});
  for (int step = 0; step <= kBendSteps; ++step) loop.push_back({last, 180 + 180.f * step / kBendSteps});
  for (int wheel = last - 1; wheel >= 0; --wheel) loop.push_back({wheel, 0});

  // Across the band: left edge, tread, right edge, inside.
  const float half = gear.width / 2, inner = gear.radius - kTrackThickness;
  const Vec2 corners[] = {{-half, inner}, {-half, gear.radius}, {half, gear.radius}, {half, inner}};
  const Vec3 normals[] = {kLeft, kUp, kRight, kDown};
  // Each of the four faces has two vertices of its own in a section, eight in all, so that the
  // edges stay sharp and the normals are not shared.
  constexpr uint32_t kRing = 2 * std::size(corners);

  Mesh band;
  float along = 0;
  std::optional<Vec3> previous;
  for (const Section& section : loop) {
    const Quat turn = AngleAxis(section.angle, kRight);
    // Side 0 puts the point midway between the tracks, which is enough because only distances
    // along the band are taken from it.
    const Vec3 middle = gear.Hub(0, section.wheel) + turn * kUp * gear.radius;
    // Counts links rather than metres: wheels 0.96 apart are about 3.7 links apart. The first
    // section has no previous one and adds nothing.
    along += Distance(middle, previous.value_or(middle)) / kLinkLength;
    for (int face = 0; face < Count(corners); ++face) {
      const auto next = static_cast<uint32_t>(band.vertices.size());
      for (const Vec2& corner : {corners[face], corners[(face + 1) % Count(corners)]}) {
        // Positions are relative to the hub of the wheel named by the bone, so moving a wheel
        // carries its part of the band along. They must not include the hub here, as WholeMesh
        // adds it.
        band.vertices.push_back({.position = turn * Vec3(corner, 0),
                                 .normal = turn * normals[face],
                                 .color = kSlate,
                                 .uv = {0.5f + corner.x / gear.width, along},
                                 .bone = static_cast<uint32_t>(section.wheel)});
      }
      // Each face is joined to the same face of the section before, whose vertices lie exactly
      // kRing earlier. The first section has nothing to join.
      if (previous)
        band.indices.insert(band.indices.end(),
                            {next - kRing, next, next + 1, next - kRing, next + 1, next - kRing + 1});
    }
    previous = middle;
  }
  band.RecalculateBounds();
  return band;
}

// A mudguard over each row of wheels, turned down at both ends.
Model Fenders(const RunningGear& gear, Paintwork paint) {
  // The underside is 0.17 above the top of the wheels, which leaves the track some room. The
  // profile is in Z and Y, with the front at positive Z.
  const float y = 2 * gear.radius + 0.17f, end = gear.HalfLength();
  const Model sheet = Extrusion({{-end - 0.1f, y - 0.3f},
                                 {-end + 0.25f, y + 0.1f},
                                 {end - 0.3f, y + 0.1f},
                                 {end + 0.12f, y - 0.26f},
                                 {end + 0.05f, y - 0.32f},
                                 {end - 0.34f, y},
                                 {-end + 0.29f, y},
                                 {-end - 0.03f, y - 0.35f}},
                                gear.width + 0.14f);
  const Model locker =
      Box({gear.width * 0.8f, 0.26f, end * 0.5f}).Painted(paint.armour).At({0, y + 0.23f, -end * 0.42f});
  const Model strap = Box({gear.width * 0.84f, 0.29f, 0.09f}, 0).Painted(paint.trim).At({0, y + 0.23f, -end * 0.42f});
  return Model{sheet.Painted(paint.Shadow()), locker, strap}.At(kRight * gear.halfTrack).Mirrored();
}

Model Hull(const RunningGear& gear, float deck, Paintwork paint) {
  // The hull fills the space between the tracks and leaves 0.03 free on either side. With a
  // halfTrack of 1.3 and tracks 0.56 wide it is 1.98 wide.
  const float end = gear.HalfLength(), width = 2 * gear.halfTrack - gear.width - 0.06f, nose = deck * 0.66f;
  const Model tub = Extrusion({{-end + 0.4f, 0.45f},
                               {end - 0.6f, 0.45f},
                               {end + 0.1f, nose},
                               {end - 1.15f, deck},
                               {-end + 0.2f, deck},
                               {-end - 0.05f, nose}},
                              width);
  // The sloping front plate drops from the deck to the nose over 1.25 of length, from end - 1.15
  // to end + 0.1. With a deck at 1.55 the nose is at 1.023 and the slope is about 23 degrees. If
  // those points of the profile move, the 1.25 must follow.
  const float slope = std::atan2(deck - nose, 1.25f) * kRadToDeg;
  const Model chevron =
      Box({0.62f, 0.03f, 0.15f}, 0).Turned({0, 32, 0}).At(kRight * 0.23f).Mirrored().Repeated(2, kBack * 0.3f);
  const Model visor{Box({0.6f, 0.16f, 0.34f}).Painted(paint.Shadow()),
                    Box({0.44f, 0.06f, 0.04f}, 0).Painted(kInk).At({0, 0.02f, 0.17f})};
  const Model grille = Box({width * 0.7f, 0.05f, 0.08f}, 0).Repeated(4, kForward * 0.15f).Painted(kCharcoal);
  // The dark tube sticks out 0.01 further than the steel one and so looks like the hole in it. The
  // muzzles of the guns are made in the same way.
  const Model exhaust{Tube(0.12f, -0.2f, 0.2f, kSteel), Tube(0.08f, -0.21f, 0, kInk)};
  return {tub.Painted(paint.armour),
          Fenders(gear, paint),
          chevron.Turned({slope, 0, 0}).At({0, Lerp(nose, deck, 0.36f) + 0.02f, end - 0.35f}).Painted(paint.trim),
          visor.At({0, deck + 0.02f, end - 1.2f}),
          grille.At({0, deck + 0.02f, -end + 0.34f}),
          exhaust.At({width * 0.3f, nose - 0.1f, -end}).Mirrored(),
          Tube(0.15f, -0.16f, 0.06f, kCharcoal).At({gear.halfTrack, 2 * gear.radius + 0.4f, end - 0.5f}).Mirrored()};
}

Model Lamps(const RunningGear& gear) {
  const float end = gear.HalfLength(), y = 2 * gear.radius;
  // This sits in the housing that Hull makes at the same place, and comes out 0.02 in front of it;
  // move the two together. Lamps have a mesh of their own so that they can be given a different
  // material from the hull.
  return Model{Tube(0.12f, 0, 0.08f, kLemon).At({gear.halfTrack, y + 0.4f, end - 0.5f}),
               Box({0.26f, 0.1f, 0.1f}, 0).Painted(kCherry).At({gear.halfTrack, y + 0.2f, -end + 0.13f})}
      .Mirrored();
}

Model Hatch(Paintwork paint) {
  return {Cylinder(0.3f, 0.2f, 10).Painted(paint.Shadow()),
          Cone(0.33f, 0.1f, 0.2f).At(kUp * 0.15f).Painted(paint.trim)};
}

Model Pennant(Color color) {
  return {Rod(kZero, kUp * 1.1f, 0.02f, 4).Painted(kCharcoal),
          Extrusion({{0, 1.08f}, {0, 0.8f}, {-0.5f, 0.94f}}, 0.02f).Painted(color)};
}

Model Numbers(int digit, Vec3 rightSide) {
  const Model roundel = fittings::Roundel(digit, 0.22f);
  // The left roundel is turned and placed separately, because mirroring the right one would turn
  // its digit back to front.
  return {roundel.Turned({0, -90, 0}).At(rightSide), roundel.Turned({0, 90, 0}).At(rightSide * Vec3(-1, 1, 1))};
}

// The shell is measured from the turret's pivot and the barrel from barrelPivot, so that the
// barrel can be raised without moving the shell. The number is at 1.05, just outside the dome's
// widest radius of 1.04.
Turret DomeTurret(Paintwork paint, int number) {
  const Model dome = Lathe({{0.85f, 0}, {1.04f, 0.14f}, {1.04f, 0.52f}, {0.82f, 0.76f}, {0.45f, 0.88f}, {0, 0.9f}}, 14);
  return {
      .shell = {dome.Painted(paint.armour), Hatch(paint).At({0.36f, 0.88f, -0.15f}), Numbers(number, {1.05f, 0.34f, 0}),
                Box({1.2f, 0.36f, 0.4f}, 0.08f).Painted(kTimber).At({0, 0.36f, -1.12f}),
                Pennant(paint.trim).At({-0.55f, 0.7f, -0.5f})},
      .barrel = {Box({0.56f, 0.46f, 0.5f}, 0.12f).Painted(paint.Shadow()), Tube(0.11f, 0, 2.7f, paint.armour),
                 Tube(0.16f, 1.2f, 1.7f, paint.trim), Tube(0.16f, 2.5f, 2.8f, kCharcoal),
                 Tube(0.1f, 2.7f, 2.81f, kInk)},
      .barrelPivot = {0, 0.42f, 0.92f}};
}

Turret BlockTurret(Paintwork paint, int number) {
  // The block is 2 wide, so its sides are at 1. The trim band reaches 1.02 and the number stands
  // at 1.01, which keeps both clear of the armour.
  const Model block = Extrusion({{-1.3f, 0.2f}, {-0.9f, 0}, {0.9f, 0}, {1.15f, 0.3f}, {0.8f, 1}, {-1.25f, 1}}, 2);
  const Model launchers =
      Tube(0.07f, 0, 0.34f, kCharcoal).Turned({-40, 20, 0}).Repeated(3, kBack * 0.2f).At({1.04f, 0.55f, 0.65f});
  return {
      .shell = {block.Painted(paint.armour), Box({2.04f, 1.02f, 0.22f}, 0).Painted(paint.trim).At({0, 0.51f, -0.75f}),
                launchers.Mirrored(), Hatch(paint).At({-0.5f, 1.06f, -0.1f}), Numbers(number, {1.01f, 0.5f, -0.22f}),
                Pennant(paint.trim).At({0.75f, 1, -1.05f}),
                Cylinder(0.22f, 1.5f, 8).Turned(kAlongX).Painted(kOlive).At({0, 0.58f, -1.48f})},
      .barrel = {Box({0.8f, 0.62f, 0.7f}, 0.1f).Painted(paint.Shadow()), Tube(0.26f, 0, 1, paint.Shadow()),
                 Tube(0.19f, 1, 2.1f, paint.armour),
                 Box({0.64f, 0.42f, 0.46f}, 0.07f).Painted(kCharcoal).At(kForward * 2.25f),
                 Tube(0.15f, 2.3f, 2.49f, kInk)},
      .barrelPivot = {0, 0.52f, 0.9f}};
}

Turret WedgeTurret(Paintwork paint, int number) {
  const Model wedge = Extrusion({{-0.8f, 0}, {0.7f, 0}, {0.95f, 0.22f}, {0.25f, 0.68f}, {-0.9f, 0.68f}}, 1.4f);
  const Model dish{Rod(kZero, kUp * 0.3f, 0.05f).Painted(kCharcoal),
                   Cone(0.06f, 0.14f, 0.36f).Turned({65, 0, 0}).At(kUp * 0.4f).Painted(kSnow)};
  return {.shell = {wedge.Painted(paint.armour), Hatch(paint).Scaled(0.85f).At({0.3f, 0.72f, -0.2f}),
                    dish.At({-0.4f, 0.68f, -0.6f}), Numbers(number, {0.71f, 0.34f, -0.3f})},
          .barrel = {Box({0.42f, 0.34f, 0.5f}, 0.08f).Painted(paint.Shadow()), Tube(0.12f, 0, 0.9f, kCharcoal),
                     Tube(0.06f, 0.9f, 2.1f, kSteel),
                     Tube(0.14f, 0, 0.06f, paint.trim).Repeated(3, kForward * 0.2f).At(kForward * 0.38f),
                     Tube(0.1f, 1.95f, 2.2f, kCharcoal)},
          .barrelPivot = {0, 0.36f, 0.62f}};
}

// The height of the turret's pivot is also the height of the deck, so the turret stands on the
// hull without a gap. The track is left empty for OnTracks to fill in.
TankBody Assembled(const RunningGear& gear, Vec3 turretPivot, Paintwork paint, const Turret& turret,
                   const Model& wheel) {
  return {.gear = gear,
          .hull = Hull(gear, turretPivot.y, paint).ToMesh(),
          .lamps = Lamps(gear).ToMesh(),
          .wheel = wheel.ToMesh(),
          .turret = turret.shell.ToMesh(),
          .barrel = turret.barrel.ToMesh(),
          .track = nullptr,
          .turretPivot = turretPivot,
          .barrelPivot = turret.barrelPivot};
}

using TurretMaker = Turret (*)(Paintwork, int number);

TankBody OnTracks(const RunningGear& gear, Vec3 turretPivot, Paintwork paint, TurretMaker turret, int number) {
  TankBody body = Assembled(gear, turretPivot, paint, turret(paint, number), TrackWheel(gear, paint));
  body.track = MakeAsset(TrackBand(gear));
  return body;
}

TankBody OnTyres(Paintwork paint, TurretMaker turret, int number) {
  constexpr RunningGear kGear{.count = 3, .spacing = 1.75f, .halfTrack = 1.3f, .radius = 0.6f, .width = 0.5f};
  const Model wheel = fittings::RoadWheel(kGear.radius, kGear.width, paint.trim, fittings::Tread::Knobbly);
  return Assembled(kGear, {0, 1.8f, -0.1f}, paint, turret(paint, number), wheel);
}

}  // namespace

const TankBody& Bulldog() {
  static const TankBody body = OnTracks({5, 0.96f, 1.3f, 0.5f, 0.56f}, {0, 1.55f, -0.05f},
                                        {Lerp(kOlive, kGrass, 0.3f), kSignalYellow}, DomeTurret, 2);
  return body;
}

const TankBody& Anvil() {
  static const TankBody body =
      OnTracks({6, 0.94f, 1.5f, 0.5f, 0.7f}, {0, 1.6f, -0.2f}, {kSand, kBrick}, BlockTurret, 5);
  return body;
}

const TankBody& Skitter() {
  static const TankBody body = OnTracks({4, 0.94f, 1.1f, 0.46f, 0.46f}, {0, 1.42f, -0.15f},
                                        {Lerp(kSteel, kSky, 0.45f), kTangerine}, WedgeTurret, 9);
  return body;
}

const TankBody& ArmouredCar(int index) {
  // All three are made on the first call, whichever is asked for. The index wraps, so 4 gives the
  // second one; it must not be negative.
  static const TankBody bodies[] = {OnTyres({kBrick, kCream}, DomeTurret, 3),
                                    OnTyres({kTeal, kSignalYellow}, BlockTurret, 6),
                                    OnTyres({kSilver, kCobalt}, WedgeTurret, 8)};
  return bodies[index % Count(bodies)];
}

Asset<Mesh> WholeMesh(const TankBody& body) {
  // Works on a copy, since the body's own mesh must keep its bones. The body must have a track,
  // which those from OnTyres do not.
  Mesh track = *body.track;
  for (Mesh::Vertex& vertex : track.vertices)
    vertex.position += body.gear.Hub(1, static_cast<int>(std::exchange(vertex.bone, 0)));
  // Starts at the front hub and repeats backwards, in the order in which Hub counts.
  const Model wheels = Model(*body.wheel).At(body.gear.Hub(1, 0)).Repeated(body.gear.count, kBack * body.gear.spacing);
  return Model{Model(*body.hull), Model(*body.lamps), (Model(track) + wheels).Mirrored(),
               Model(*body.turret).At(body.turretPivot), Model(*body.barrel).At(body.turretPivot + body.barrelPivot)}
      .ToMesh();
}

Asset<Material> TrackMaterial() {
  const auto link = [](Vec2 uv) {
    // One repeat of the texture is one link, as TrackBand counts v in links. The dark bar covers v
    // from 0 to 0.3 in the middle, but from 0.65 to 0.95 at the edges, which bends it into a
    // chevron.
    const float chevron = Wrap(uv.y + std::abs(uv.x - 0.5f) * 0.7f, 1);
    return kWhite.Shaded(chevron < 0.3f ? 0.42f : 1);
  };
  static const auto material = MakeAsset(
      Material{.name = "Track",
               .properties = {
                   {kMainTexture,
                    MakeAsset(Texture{.name = "Track", .width = 32, .height = 32, .repeats = true, .paint = link})}}});
  return material;
}

Model TornTrackModel() {
  constexpr int kLinks = 13;
  const Model link{Box({0.54f, 0.07f, kLinkLength * 0.9f}, 0).Painted(kSlate),
                   Box({0.54f, 0.05f, 0.07f}, 0).At(kUp * 0.05f).Painted(kCharcoal)};
  Model track;
  for (int i = 0; i < kLinks; ++i) {
    // The whole division gives 6, so the links run from -1.56 to 1.56 with the seventh at the
    // origin.
    const float z = (i - kLinks / 2) * kLinkLength;
    // The links follow a sine curve and turn with it: its steepest slope is 0.28, or about 16
    // degrees, and the cosine is the matching slope at each point.
    track += link.Turned({0, 16 * std::cos(2 * z), 0}).At({0.14f * std::sin(2 * z), 0, z});
  }
  return track;
}

Model ShellModel() {
  // The profile is drawn along Y and laid along Z, with the short nose 0.22 in front of the origin
  // and the long tail 0.9 behind.
  return Lathe({{0, -0.9f}, {0.08f, -0.1f}, {0.08f, 0.06f}, {0, 0.22f}}, 6).Turned(kAlongZ).Painted(kSpark);
}

Model MineModel() {
  return {Cone(0.52f, 0.08f, 0.46f).Painted(kDirt), Cone(0.42f, 0.16f, 0.36f, 12).At(kUp * 0.08f).Painted(kSlate),
          Box({0.12f, 0.02f, 0.14f}, 0).At({0.27f, 0.165f, 0}).Ringed(6).Painted(kSignalYellow),
          Cylinder(0.13f, 0.1f, 8).At(kUp * 0.2f).Painted(kCherry)};
}

}  // namespace content::tanks
