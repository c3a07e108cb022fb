/*
 * Describes four cars as data, from which Coachwork makes the body. A constructor call gives the
 * side profile, the plan, the cabin and the axles; then trim, bumpers and other fittings are
 * added, and Finish comes last and hands over the result. Lamps, extra boxes, the engine point and
 * the fan are written straight into the car's body. These positions do not follow the profile, so
 * a changed outline needs its lamps, grille and trim moved by hand.
 */
#include "content/cars/models/car_models.h"
#include "content/cars/models/coachwork.h"

namespace content::bodies {

using namespace fittings;
using namespace palette;

// A narrow coupe behind a bare engine, on thin front tyres and huge rear ones.
Bodywork HotRod(const Livery& livery) {
  // Deck points are {z, height} and width points {z, half width}, from the tail to the nose. The
  // deck drops from 0.98 to 0.66 between z = 0.3 and 0.55, where the body also narrows, to make
  // room for the engine. No bonnet span is given, unlike for the other three cars.
  Coachwork car({.deck = {{-2.1f, 0.72f},
                          {-1.85f, 0.98f},
                          {-1.4f, 1.06f},
                          {0.3f, 0.98f},
                          {0.55f, 0.66f},
                          {1.75f, 0.6f},
                          {1.9f, 0.86f},
                          {2.15f, 0.82f}},
                 .halfWidth = {{-2.1f, 0.62f}, {-1.4f, 0.68f}, {0.1f, 0.68f}, {0.55f, 0.5f}, {2.15f, 0.4f}},
                 .floor = 0.24f,
                 .cabin = {-1.3f, 0.1f},
                 .roof = {-1.1f, -0.1f},
                 .roofHeight = 1.56f,
                 .door = {-0.72f, 0.1f},
                 .striped = false,
                 .axles = {{1.7f, 0.8f, 0.34f, 0.18f, 1, false, RoadWheel(0.34f, 0.18f, kSilver).ToMesh()},
                           {-1.3f, 0.96f, 0.55f, 0.52f, 0, true, RoadWheel(0.55f, 0.52f, livery.accent).ToMesh()}}},
                livery);
  // Tilted about its own centre before it is moved, and mirrored below, so the two banks form a V
  // of 70 degrees.
  const Model bank = Box({0.2f, 0.2f, 0.84f}).Turned({0, 0, -35}).Painted(livery.accent).At({0.24f, 0.92f, 1.05f});
  // The second rod starts slightly inside the end of the first, so no gap shows at the bend. Four
  // copies, 0.2 apart, begin at z = 0.78 to 1.38, within the block's length of 0.6 to 1.5.
  const Model header =
      Rod({0.3f, 0.84f, 0.78f}, {0.58f, 0.7f, 0.74f}, 0.04f) + Rod({0.57f, 0.68f, 0.76f}, {0.72f, 0.92f, 0.5f}, 0.045f);
  // The block comes first and the rest is stacked on it. The three red discs are centred on the
  // front face of the scoop, at 1.1 + 0.22 = 1.32.
  car.trim += {Box({0.5f, 0.36f, 0.9f}).Painted(kSlate).At({0, 0.76f, 1.05f}),
               bank.Mirrored(),
               header.Repeated(4, kForward * 0.2f).Painted(kSilver).Mirrored(),
               Box({0.3f, 0.2f, 0.56f}, 0.05f).Painted(kSilver).At({0, 1.06f, 1.05f}),
               Box({0.42f, 0.15f, 0.44f}, 0.05f).Painted(kSteel).At({0, 1.23f, 1.1f}),
               Disc(0.05f, 0.03f, 6).Painted(kCherry).Repeated(3, kRight * 0.12f).At({-0.12f, 1.23f, 1.32f}),
               Rod({-0.8f, 0.34f, 1.7f}, {0.8f, 0.34f, 1.7f}, 0.04f).Painted(kSteel),
               Beam({0.35f, 0.62f, 2.05f}, {0.72f, 0.62f, 2.05f}, 0.05f).Painted(kSteel).Mirrored()};
  car.AddGrille(0.56f, {0.56f, 0.46f});
  car.AddBumpers(0.3f, kSilver);
  car.AddWing(-1.95f, 1.78f, 0.95f, livery.accent);
  car.AddTailPipes({0.3f, 0.46f, -2.3f});
  AddFrontLamps(car.body, {0.55f, 0.72f, 2.08f}, Lens::Round);
  AddRearLamps(car.body, {0.32f, 0.6f, -2.1f});
  // The body is at most 0.68 wide to a side, but the rear tyres reach about 0.96 + 0.26 = 1.22.
  // This extra box covers most of the part that sticks out.
  car.body.boxes.push_back(Bounds::Between({-1.2f, 0.35f, -1.75f}, {1.2f, 0.95f, -0.85f}));
  car.body.engine = {0, 1.1f, 1.2f};
  car.body.fan = Propeller(0.2f, 4, kCherry).ToMesh();
  // The fan stands 0.08 ahead of the block's front face. With a radius of 0.2 its lowest point is
  // at 0.7, above the deck there.
  car.body.fanPosition = {0, 0.9f, 1.58f};
  return car.Finish();
}

// A stubby hatchback on long springs, with a spare wheel on its roof.
Bodywork RallyCar(const Livery& livery) {
  // Kept as a model and not as a mesh, because the roof carries a squashed copy of it.
  const Model wheel = RoadWheel(0.43f, 0.34f, kSnow, Tread::Knobbly);
  Coachwork car({.deck = {{-1.8f, 1.1f}, {-1.65f, 1.17f}, {0.75f, 1.13f}, {1.6f, 1.04f}, {1.85f, 0.92f}},
                 .halfWidth = {{-1.8f, 0.82f}, {-1.55f, 0.9f}, {1.55f, 0.9f}, {1.85f, 0.82f}},
                 .floor = 0.4f,
                 .cabin = {-1.65f, 0.75f},
                 .roof = {-1.38f, 0.28f},
                 .roofHeight = 1.76f,
                 .door = {-0.5f, 0.6f},
                 .bonnet = Span{0.8f, 1.72f},
                 .axles = {{1.16f, 0.86f, 0.43f, 0.34f, 1, true, wheel.ToMesh()},
                           {-1.1f, 0.86f, 0.43f, 0.34f, 0, true, wheel.ToMesh()}}},
                livery);
  // The lens is centred on the front face of its housing, so half of its thickness, 0.01, stands
  // out.
  const Model spotLamp{Disc(0.1f, 0.1f, 8).Painted(kCharcoal), Disc(0.08f, 0.02f, 8).Painted(kLemon).At({0, 0, 0.05f})};
  // The spot lamps are plain trim, not entries in the lamp list. The spare wheel is laid flat
  // before it is scaled, so that 0.6 acts on its width: 0.34 becomes 0.204, and at y = 1.87 its
  // underside is at 1.768, just above the roof at 1.76.
  car.trim += {spotLamp.Repeated(4, kRight * 0.28f).At({-0.42f, 1.86f, 0.26f}),
               wheel.Turned({0, 0, 90}).Scaled({0.9f, 0.6f, 0.9f}).At({0, 1.87f, -0.7f}),
               Beam({0.58f, 1.82f, -1.3f}, {0.58f, 1.82f, 0.05f}, 0.05f).Painted(kCharcoal).Mirrored(),
               Box({0.34f, 0.34f, 0.03f}, 0).Painted(kCherry).At({0.86f, 0.36f, -1.64f}).Mirrored()};
  const Model hoop = Beam({0.3f, 0.5f, 2}, {0.3f, 0.98f, 1.96f}, 0.06f).Mirrored() +
                     Beam({-0.33f, 0.98f, 1.96f}, {0.33f, 0.98f, 1.96f}, 0.06f);
  // The hoop is joined to the bumper's model, so the two are a single part under one name.
  car.AddBumper("Front Bumper", (Box({1.76f, 0.2f, 0.3f}, 0.05f).At({0, 0.5f, 1.88f}) + hoop).Painted(kSlate));
  car.AddBumper("Rear Bumper", Box({1.76f, 0.2f, 0.28f}, 0.05f).At({0, 0.52f, -1.8f}).Painted(kSlate));
  car.AddGrille(0.76f, {0.66f, 0.2f});
  car.AddTailPipes({0.45f, 0.38f, -2});
  AddFrontLamps(car.body, {0.54f, 0.76f, 1.85f}, Lens::Round);
  AddRearLamps(car.body, {0.52f, 0.88f, -1.8f});
  return car.Finish();
}

// A low wedge with swollen fenders and a big wing.
Bodywork RaceCar(const Livery& livery) {
  // The half width grows from 0.95 at the doors to 1 over the rear wheels and 0.98 near the front
  // ones, and this makes the fenders. The rear wheels are larger than the front ones, so each axle
  // has its own mesh.
  Coachwork car(
      {.deck = {{-2.15f, 0.82f}, {-1.55f, 0.86f}, {-0.4f, 0.82f}, {0.85f, 0.76f}, {1.7f, 0.62f}, {2.2f, 0.47f}},
       .halfWidth =
           {{-2.15f, 0.9f}, {-1.75f, 1}, {-0.9f, 1}, {-0.45f, 0.95f}, {0.75f, 0.95f}, {1.7f, 0.98f}, {2.2f, 0.84f}},
       .floor = 0.17f,
       .cabin = {-1.55f, 0.85f},
       .roof = {-0.72f, 0.1f},
       .roofHeight = 1.3f,
       .door = {-0.45f, 0.75f},
       .bonnet = Span{0.92f, 2.02f},
       .axles = {{1.33f, 0.86f, 0.35f, 0.3f, 1, false, RoadWheel(0.35f, 0.3f, kBrass).ToMesh()},
                 {-1.3f, 0.86f, 0.37f, 0.36f, 0, true, RoadWheel(0.37f, 0.36f, kBrass).ToMesh()}}},
      livery);
  car.trim += {Wedge({0.1f, 0.3f, 0.36f}).Turned({0, 180, 0}).Painted(kInk).At({0.95f, 0.5f, -0.66f}).Mirrored(),
               Box({1.6f, 0.2f, 0.03f}, 0).Painted(kInk).At({0, 0.64f, -2.15f})};
  car.AddBumper("Front Bumper", Box({1.86f, 0.09f, 0.44f}, 0.03f).Painted(kCharcoal).At({0, 0.2f, 2.14f}));
  // The five fins stand at x = -0.6 to 0.6. Their tops reach 0.28 and the bumper's underside is at
  // 0.25, so they overlap and leave no gap.
  car.AddBumper("Rear Bumper",
                Model{Box({1.84f, 0.14f, 0.26f}, 0.04f).At({0, 0.32f, -2.14f}),
                      Box({0.03f, 0.12f, 0.26f}, 0).Repeated(5, kRight * 0.3f).At({-0.6f, 0.22f, -2.14f})}
                    .Painted(kCharcoal));
  car.AddGrille(0.35f, {0.66f, 0.13f});
  car.AddWing(-1.98f, 1.24f, 0.94f, livery.accent);
  car.AddTailPipes({0.12f, 0.47f, -2.27f});
  AddFrontLamps(car.body, {0.53f, 0.39f, 2.19f}, Lens::Slim);
  AddRearLamps(car.body, {0.52f, 0.64f, -2.15f});
  return car.Finish();
}

// A long three-box saloon with chrome bumpers.
Bodywork Saloon(const Livery& livery) {
  const Asset<Mesh> wheel = RoadWheel(0.37f, 0.3f, livery.accent).ToMesh();
  // The deck stays close to 0.95 both before and behind the cabin, and the roof is much shorter
  // than the cabin, which gives the three boxes. Both axles share the one wheel mesh and repeat
  // its radius and width.
  Coachwork car({.deck = {{-2.3f, 0.88f}, {-2.15f, 0.95f}, {0.8f, 0.96f}, {2.05f, 0.9f}, {2.3f, 0.8f}},
                 .halfWidth = {{-2.3f, 0.88f}, {-2, 0.95f}, {2.05f, 0.95f}, {2.3f, 0.88f}},
                 .floor = 0.24f,
                 .cabin = {-1.45f, 0.8f},
                 .roof = {-0.98f, 0.3f},
                 .roofHeight = 1.54f,
                 .door = {-0.45f, 0.75f},
                 .bonnet = Span{0.87f, 2.16f},
                 .axles = {{1.45f, 0.84f, 0.37f, 0.3f, 1, false, wheel}, {-1.35f, 0.84f, 0.37f, 0.3f, 0, true, wheel}}},
                livery);
  car.trim += Wedge({1.66f, 0.16f, 0.26f}).Turned({0, 180, 0}).Painted(livery.accent).At({0, 1.02f, -2.12f});
  car.AddBumpers(0.38f, kSilver);
  car.AddGrille(0.63f, {0.86f, 0.26f});
  car.AddTailPipes({0.55f, 0.24f, -2.5f});
  // The lamps sit at z = 2.3 and -2.3, the two ends of the profile above, and have to move with
  // them.
  AddFrontLamps(car.body, {0.61f, 0.63f, 2.3f}, Lens::Round);
  AddRearLamps(car.body, {0.56f, 0.68f, -2.3f});
  return car.Finish();
}

}  // namespace content::bodies
