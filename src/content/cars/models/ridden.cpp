/*
 * Describes two vehicles whose rider sits or stands in the open: a motorcycle and a board driven
 * by a fan. Each is returned as one filled-in body, with a posed driver, the eyes taken from the
 * same posture, and lamps from a shared helper. The motorcycle's handlebar, fork and swing arm are
 * separate models around origins of their own, not part of its shell. Positions in the bodies are
 * written out by hand, so moving one part usually means moving those that touch it.
 */
#include "content/cars/models/car_models.h"
#include "content/cars/models/fittings.h"

namespace content::bodies {
namespace {

using namespace fittings;
using namespace palette;

constexpr float kLongestEdge = 0.4f;

// One lamp of each kind at the nose and the tail, with the indicators this far to the side.
std::vector<Lamp> SmallLamps(Vec3 head, Vec3 tail, float spread) {
  const Model indicator = Box({0.08f, 0.06f, 0.08f}, 0).Painted(kTangerine.Shaded(1.15f));
  // The front and rear indicators of a side are fused into one model, so they become one lamp.
  // Head and tail must lie at X = 0, or mirroring would put the left pair in the wrong place.
  const Model right = indicator.At(head + kRight * spread + kBack * 0.05f) + indicator.At(tail + kRight * spread);
  return {{CarLightType::Main, Disc(0.09f, 0.08f).Painted(kLemon).At(head)},
          {CarLightType::Brake, Box({0.18f, 0.07f, 0.06f}, 0).Painted(Color::Hex(0xff3028)).At(tail)},
          {CarLightType::Reverse, Box({0.08f, 0.05f, 0.06f}, 0).Painted(kSnow).At(tail + kDown * 0.07f)},
          {CarLightType::TurnRight, right},
          {CarLightType::TurnLeft, right.Scaled({-1, 1, 1})}};
}

}  // namespace

Bodywork Bike(const Livery& livery) {
  // Built once and shared by both axles. The 0.36 and 0.19 are repeated in the axles below and
  // must be changed together with these.
  const Asset<Mesh> wheel = RoadWheel(0.36f, 0.19f, livery.accent).ToMesh();
  // The points of a profile are {forward, up}, and the last argument is the width across X.
  const Model tank =
      Extrusion({{0.5f, 0.82f}, {0.46f, 1.02f}, {0.18f, 1.08f}, {-0.1f, 0.92f}, {-0.1f, 0.76f}, {0.3f, 0.72f}}, 0.36f);
  const Model tail =
      Extrusion({{-0.1f, 0.86f}, {-0.6f, 0.9f}, {-0.66f, 1.02f}, {-1, 1.06f}, {-0.98f, 0.94f}, {-0.3f, 0.72f}}, 0.28f);
  const Model cowl = Extrusion({{0.56f, 0.9f}, {0.8f, 0.88f}, {0.82f, 1.04f}, {0.66f, 1.16f}, {0.56f, 1.1f}}, 0.3f);
  const Model shell{
      Model{tank, tail, cowl}.Painted(livery.paint),
      Box({0.38f, 0.07f, 0.42f}, 0).Turned({-14, 0, 0}).Painted(livery.accent).At({0, 0.9f, 0.2f}),
      Box({0.3f, 0.08f, 0.54f}).Painted(kInk).At({0, 0.92f, -0.36f}),
      Box({0.32f, 0.28f, 0.48f}, 0.06f).Painted(kSteel).At({0, 0.42f, 0.08f}),
      Box({0.38f, 0.025f, 0.26f}, 0).Painted(kSilver).Repeated(4, {0, 0.045f, 0.01f}).At({0, 0.58f, 0.14f}),
      Model{Beam({0.12f, 0.9f, 0.48f}, {0.15f, 0.32f, 0.3f}, 0.05f),
            Beam({0.15f, 0.8f, -0.2f}, kSwingArmPivot + kRight * 0.15f, 0.06f)}
          .Painted(kCharcoal)
          .Mirrored(),
      Model{Rod({0.19f, 0.36f, 0.3f}, {0.21f, 0.44f, -0.35f}, 0.035f),
            Rod({0.21f, 0.44f, -0.35f}, {0.23f, 0.66f, -0.9f}, 0.065f, 8)}
          .Painted(kSilver)
          .Mirrored()};
  // The neck is 0.34 ahead of the hips and 0.45 above them, which gives the forward lean. The
  // joints are those of the right half, as Driver mirrors them.
  const Posture crouched{.hips = {0, 1, -0.36f},
                         .neck = {0, 1.45f, -0.02f},
                         .elbow = {0.34f, 1.22f, 0.16f},
                         .hand = {0.32f, 1.15f, 0.4f},
                         .knee = Vec3{0.25f, 0.86f, 0.06f},
                         .foot = Vec3{0.27f, 0.5f, -0.16f}};
  // The whole shell is subdivided here, after its parts are joined. The exhaust points lie 0.05
  // behind the silencers, which end at z = -0.9.
  return {.shell = shell.Subdivided(kLongestEdge).ToMesh(),
          .boxes = {Bounds::Between({-0.2f, 0.36f, -1}, {0.2f, 1.05f, 1.08f})},
          .axles = {{0.78f, 0, 0.36f, 0.19f, 1, false, wheel}, {-0.72f, 0, 0.36f, 0.19f, 0, true, wheel}},
          .panes = {Box({0.26f, 0.24f, 0.015f}, 0).Turned({-40, 0, 0}).Painted(kSky).At({0, 1.23f, 0.61f})},
          .lamps = SmallLamps({0, 0.97f, 0.82f}, {0, 1.01f, -1.01f}, 0.19f),
          .driver = Driver(crouched, livery),
          .eyes = EyesOf(crouched),
          .engine = {0, 0.65f, 0.3f},
          .exhausts = {{0.23f, 0.67f, -0.95f}, {-0.23f, 0.67f, -0.95f}}};
}

Model Handlebar(const Livery& livery) {
  // The legs stand 0.12 from the middle, like those of FrontFork, but are 0.03 in radius against
  // 0.04. This lets them run inside the fork's tubes, so the two offsets must stay equal.
  return Model{Rod({0.12f, 0.04f, 0}, {0.12f, -0.42f, 0}, 0.03f).Painted(kBrass),
               Rod({0, 0.07f, 0}, {0.26f, 0.13f, -0.02f}, 0.022f).Painted(kSilver),
               Rod({0.25f, 0.13f, -0.02f}, {0.39f, 0.13f, -0.04f}, 0.032f).Painted(kInk),
               Box({0.11f, 0.07f, 0.02f}, 0).Painted(livery.paint).At({0.27f, 0.25f, 0.06f})}
      .Mirrored();
}

Model FrontFork(const Livery& livery) {
  // The profile is drawn around the wheel's centre. Its inner edge comes no nearer than about
  // 0.38, just clear of the bike's wheel of 0.36.
  const Model mudguard =
      Extrusion({{0.36f, 0.2f}, {0.16f, 0.42f}, {-0.14f, 0.43f}, {-0.14f, 0.39f}, {0.14f, 0.38f}}, 0.22f);
  return {Rod({0.12f, -0.04f, 0}, {0.12f, 0.42f, 0}, 0.04f).Painted(kSilver).Mirrored(),
          mudguard.Painted(livery.paint)};
}

// The pivot is the origin here, and `axle` is measured from it. It must not be zero, as the beam
// needs a length.
Model SwingArm(Vec3 axle) { return Beam(kRight * 0.13f, axle + kRight * 0.13f, 0.065f).Painted(kSteel).Mirrored(); }

// A deck on four glowing pods, pushed by a ducted fan and steered from a pole.
Bodywork AirBoard(const Livery& livery) {
  // Height of the deck's top, without the grip strip that rises 0.01 above it. The rider's foot is
  // at kDeck + 0.07 and the shoe is 0.12 tall, so its sole is at 0.53, right on the strip.
  constexpr float kDeck = 0.52f;
  constexpr Vec3 kFan{0, 1.02f, -1.1f};
  // Narrows and lifts the nose with the square of the distance, so the bend starts gently. At z =
  // 0.9 `nose` is 0.5, which leaves 84% of the width and lifts by 0.04; at the tip, z = 1.4, it is
  // 35% and 0.16.
  const auto pointed = [](Vec3 point) {
    const float nose = InverseLerp(0.4f, 1.4f, point.z);
    return Vec3(point.x * (1 - 0.65f * Square(nose)), point.y + 0.16f * Square(nose), point.z);
  };
  // Puts a model at z = -0.85 and 0.75 and on both sides, four in all. Pods and glow both go
  // through here, which keeps the glow under its pod. The height stays 0, so a model must bring
  // its own.
  const auto atEachPod = [](const Model& model) {
    return model.At({0.66f, 0, -0.85f}).Repeated(2, kForward * 1.6f).Mirrored();
  };
  const Model deck{Box({1, 0.14f, 2.7f}, 0.05f).Painted(livery.paint),
                   Box({0.5f, 0.02f, 2.4f}, 0).Painted(livery.accent).At({0, 0.07f, 0})};
  const Model pod{Lathe({{0, 0.36f}, {0.28f, 0.36f}, {0.3f, 0.46f}, {0.2f, 0.58f}, {0, 0.6f}}, 10).Painted(kSnow),
                  Cylinder(0.1f, 0.05f, 8).Painted(livery.paint).At({0, 0.61f, 0})};
  // The profile ends where it began, which makes a closed ring with a hole. The hole's radius of
  // 0.42 leaves 0.02 around the propeller.
  const Model duct = Spindle({{0.42f, -0.14f}, {0.49f, -0.1f}, {0.49f, 0.1f}, {0.42f, 0.16f}, {0.42f, -0.14f}}, 14);
  // The order matters for the deck: warping moves vertices, so a long box must be split first to
  // bend, and it must be in place because `pointed` expects final coordinates.
  const Model shell{
      deck.Subdivided(kLongestEdge).At({0, kDeck - 0.07f, 0.05f}).Warped(pointed), atEachPod(pod),
      duct.Painted(livery.accent).At(kFan),
      Model{Beam({0, kDeck, -0.75f}, kFan + kForward * 0.15f, 0.08f), Beam({0, kDeck, 0.8f}, {0, 1.45f, 0.55f}, 0.07f),
            Rod({-0.36f, 1.45f, 0.55f}, {0.36f, 1.45f, 0.55f}, 0.03f)}
          .Painted(kSlate)};
  // The hands end close to the crossbar of the pole, at y = 1.45 and z = 0.55. Move both together.
  const Posture standing{.hips = {0, 1.28f, -0.12f},
                         .neck = {0, 1.8f, 0.06f},
                         .elbow = {0.33f, 1.5f, 0.22f},
                         .hand = {0.3f, 1.46f, 0.53f},
                         .knee = Vec3{0.2f, 0.96f, 0.12f},
                         .foot = Vec3{0.22f, kDeck + 0.07f, -0.1f}};
  // The axles have no wheel mesh, since the pods are part of the shell. The second box encloses
  // the duct, which the low box over the deck does not reach.
  return {
      .shell = shell.ToMesh(),
      .boxes = {Bounds::Between({-0.9f, 0.34f, -1.3f}, {0.9f, 0.62f, 1.3f}), {kFan, {0.45f, 0.45f, 0.15f}}},
      .axles = {{0.85f, 0.72f, 0.3f, 0.2f, 1, true}, {-0.85f, 0.72f, 0.3f, 0.2f, -0.3f, true}},
      .lamps = SmallLamps({0, 1.26f, 0.66f}, {0, 0.47f, -1.32f}, 0.2f),
      .glow = atEachPod(Model{Cone(0.1f, 0.16f, 0.24f).At({0, 0.28f, 0}), Torus(0.3f, 0.022f, 10).At({0, 0.45f, 0})})
                  .Painted(kPlasma),
      .driver = Driver(standing, livery),
      .eyes = EyesOf(standing),
      .engine = {0, kDeck, 0.8f},
      .exhausts = {kFan + kBack * 0.2f},
      .fan = Propeller(0.4f, 5, kSignalYellow).ToMesh(),
      .fanPosition = kFan};
}

}  // namespace content::bodies
