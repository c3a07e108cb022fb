/*
 * Builds the mesh of a closed car by sweeping a cross-section along its length. PlaceStations
 * picks the values of Z, SectionAt gives the right half of the outline at each, and Skin joins
 * neighbouring outlines with flat faces that are then mirrored. Doors and bonnet are cut from the
 * same skin, so they follow its shape. The constructor completes the basic car, later calls add to
 * `trim` or to the panels, and Finish turns `trim` into the shell, so it has to come last.
 */
#include "content/cars/models/coachwork.h"

namespace content {
namespace {

using namespace fittings;
using namespace palette;

// The clearance between tyre and arch. PlaceStations and SectionAt both use it, so that the
// creases fall on the arch they describe.
constexpr float kArchGap = 0.08f;
constexpr float kLongestEdge = 0.55f;  // dents need vertices
constexpr float kPillar = 0.075f;
// The inner and outer edge of a stripe, from the middle of the car. Mirroring gives two stripes
// 0.18 wide with a gap of 0.12, and body and roof share the values so that the stripes line up.
constexpr Vec2 kStripeEdges{0.06f, 0.24f};
constexpr Vec3 kFlip{-1, 1, 1};

Vec3 Left(Vec3 right) { return right * kFlip; }

Model Pane(const std::vector<Vec3>& corners) { return Face(corners).Painted(kSky); }

}  // namespace

// The parameter has been moved from by the time the body runs, so everything below reads the
// member `lines`.
Coachwork::Coachwork(CarLines carLines, Livery livery) : lines(std::move(carLines)), livery(livery) {
  body.axles = lines.axles;
  body.engine = {0, lines.deck.Evaluate(Nose() - 0.8f), Nose() - 0.8f};
  const float halfWidth = lines.halfWidth.Evaluate(lines.door.Middle());
  const float waist = lines.deck.Evaluate(lines.door.Middle());
  // The lower box reaches from just above the floor to the waist and must stay first, as the main
  // one. The upper box covers the roof at 80% of the width, leaving out the sloping glass.
  body.boxes = {Bounds::Between({-halfWidth, lines.floor + 0.05f, Tail()}, {halfWidth, waist, Nose()}),
                Bounds::Between({-halfWidth * 0.8f, waist, lines.roof.back},
                                {halfWidth * 0.8f, lines.roofHeight, lines.roof.front})};
  // Skin walks the stations, so without this step first the body and its panels would come out
  // empty.
  PlaceStations();
  // The skin is closed behind the panels too, in a dark colour, so a door that is torn off reveals
  // a dark opening and not a hole through the car.
  trim = Skin({Tail(), Nose()}, kFloor, kSpine, true).Mirrored() + EndCap(Nose(), true) + EndCap(Tail(), false);
  AddCabin();
  AddDoors();
  if (lines.bonnet) AddBonnet();
  AddDriver();
}

void Coachwork::AddBumpers(float height, Color color) {
  const auto bar = [&](float z) {
    // The bar is 0.3 deep and centred on the end of the car, so its face stands 0.15 beyond it,
    // and it is 0.05 wider than the body on either side.
    return Box({2 * lines.halfWidth.Evaluate(z) + 0.1f, 0.17f, 0.3f}, 0.05f).Painted(color).At({0, height, z});
  };
  const Model plate = Box({0.4f, 0.12f, 0.02f}, 0).Painted(kCream);
  AddBumper("Front Bumper", bar(Nose()));
  // The plate is centred on the bar's rear face, so half of its 0.02 thickness shows.
  AddBumper("Rear Bumper", bar(Tail()) + plate.At({0, height, Tail() - 0.15f}));
}

void Coachwork::AddBumper(std::string name, const Model& model) {
  const Bounds extent = model.Extent();
  // The hinge is at the right end and the axis runs lengthwise, so a loosened bumper drops at its
  // left end and hangs by its right.
  body.panels.push_back(
      {std::move(name), model.Subdivided(kLongestEdge), extent.center + kRight * extent.extents.x, kForward, 60, 7});
}

void Coachwork::AddWing(float z, float height, float halfSpan, Color color) {
  // The foot is sunk 0.03 into the deck so that no gap shows where the deck slopes.
  const Vec3 foot{halfSpan * 0.55f, lines.deck.Evaluate(z + 0.15f) - 0.03f, z + 0.15f};
  const Model blade =
      Extrusion({{0.22f, 0}, {0, 0.045f}, {-0.26f, 0.1f}, {-0.2f, 0.02f}, {0.05f, -0.02f}}, 2 * halfSpan);
  const Model wing{
      blade.Painted(color).At({0, height, z}),
      Box({0.04f, 0.24f, 0.54f}, 0).Painted(livery.paint).At({halfSpan, height + 0.04f, z - 0.02f}).Mirrored(),
      Beam(foot, {foot.x, height, z}, 0.06f).Painted(kCharcoal).Mirrored()};
  body.panels.push_back({"Wing", wing, foot, kUp, 70, 5});
}

void Coachwork::AddGrille(float height, Vec2 size) {
  constexpr float kSlatPitch = 0.085f;
  // One slat fewer than the number of whole pitches, but at least one: a height of 0.4 holds four
  // pitches and so gets three slats.
  const int slats = std::max(1, FloorToInt(size.y / kSlatPitch) - 1);
  const Model slat = Box({size.x - 0.04f, 0.025f, 0.08f}, 0).Painted(kSilver);
  // The row starts half its length below the middle, which centres it: three slats lie at -0.085,
  // 0 and 0.085.
  trim += Model{Box({size.x, size.y, 0.06f}, 0).Painted(kInk),
                slat.Repeated(slats, kUp * kSlatPitch).At(kDown * (kSlatPitch * (slats - 1) / 2))}
              .At({0, height, Nose()});
}

void Coachwork::AddTailPipes(Vec3 right) {
  // The dark core is 0.01 longer than the pipe, so it shows at the end as the pipe's bore. Moving
  // both forward by half the pipe's length puts the outlet at `right`.
  trim += Model{Disc(0.065f, 0.4f, 8).Painted(kSilver), Disc(0.045f, 0.41f, 6).Painted(kInk)}
              .At(right + kForward * 0.2f)
              .Mirrored();
  // This replaces the list, so only the pair from the last call blows.
  body.exhausts = {right, Left(right)};
}

Bodywork Coachwork::Finish() {
  body.shell = trim.Subdivided(kLongestEdge).ToMesh();
  return body;
}

void Coachwork::PlaceStations() {
  constexpr float kNearest = 0.03f;
  for (const Curve* curve : {&lines.deck, &lines.halfWidth}) {
    for (const Curve::Key& key : curve->Keys()) stations.push_back(key.time);
  }
  // Without a bonnet the door's ends go in twice; the duplicates are dropped at the end.
  for (const Span span : {lines.cabin, lines.door, lines.bonnet.value_or(lines.door)}) {
    stations.insert(stations.end(), {span.back, span.front});
  }
  for (const Axle& axle : lines.axles) {
    // The shares crowd towards the ends of the arch, where the curve is steepest. A radius of 0.32
    // gives an arch of 0.4 and stations at 0, 0.2, 0.34 and 0.4 to either side of the axle.
    for (const float share : {-1.f, -0.85f, -0.5f, 0.f, 0.5f, 0.85f, 1.f}) {
      const float z = axle.z + share * (axle.radius + kArchGap);
      // An arch station close to an existing one would make a sliver of a face. Curve keys and
      // span ends are not thinned this way, because panels must be cut exactly there.
      const bool isNew = std::ranges::none_of(stations, [&](float other) { return std::abs(other - z) < kNearest; });
      if (isNew && Span{Tail(), Nose()}.Holds(z)) stations.push_back(z);
    }
  }
  std::ranges::sort(stations);
  // `unique` compares neighbours alone, so it relies on the sort.
  stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
}

Coachwork::Section Coachwork::SectionAt(float z) const {
  const float width = lines.halfWidth.Evaluate(z), deck = lines.deck.Evaluate(z), floor = lines.floor;
  float sill = floor;
  for (const Axle& axle : lines.axles) {
    // The arch is a circle about the wheel's centre, which is one radius above the ground. With a
    // radius of 0.34 the circle is 0.42, so the sill rises to 0.76 over the axle and to about 0.71
    // at 0.2 beside it.
    const float rise = Square(axle.radius + kArchGap) - Square(z - axle.z);
    // A wheel whose inner edge lies outside the body cuts no arch.
    const bool underBody = axle.halfTrack - axle.width / 2 < width;
    if (underBody && rise > 0.01f) sill = axle.radius + std::sqrt(rise);
  }
  // Where an arch would break through the deck, the fender swells over it.
  const float fender = std::max(deck, sill + 0.11f);
  // The waist stays above both sill and floor, so the side bands cannot turn inside out over a
  // high arch.
  const float waist = std::max(sill + 0.03f, floor + 0.13f);
  // These are the borders of the bands in the order of Band, one more than there are bands, and a
  // band lies between its own point and the next. Away from the wheels the sill equals the floor,
  // so the arch wall has no height there.
  const Vec2 outline[] = {{0, floor},
                          {width * 0.55f, floor},
                          {width * 0.55f, sill},
                          {width - 0.02f, sill},
                          {width, waist},
                          {width, std::max(fender - 0.13f, waist)},
                          {width - 0.08f, fender - 0.02f},
                          {width * 0.68f, fender},
                          {kStripeEdges.y, deck + 0.03f},
                          {kStripeEdges.x, deck + 0.04f},
                          {0, deck + 0.04f}};
  Section section;
  std::ranges::transform(outline, section.begin(), [z](Vec2 point) { return Vec3(point, z); });
  return section;
}

Color Coachwork::ColorOf(int band) const {
  if (band < kSill) return kInk;
  if (band == kSill) return kCharcoal;
  return band == kStripe && lines.striped ? livery.accent : livery.paint;
}

bool Coachwork::IsOpening(int band, float z) const {
  // Doors take up the side bands, while cockpit and bonnet take up everything from kDeck inwards.
  if (band == kSide || band == kShoulder) return lines.door.Holds(z);
  return band >= kDeck && (lines.cabin.Holds(z) || (lines.bonnet && lines.bonnet->Holds(z)));
}

Model Coachwork::Skin(Span span, int firstBand, int lastBand, bool openings) const {
  Model skin;
  for (int i = 1; i < Count(stations); ++i) {
    // The middle decides whether a strip belongs to the span. Since span ends are stations, a
    // strip is wholly in or out, and rounding at its edges does not matter.
    const float middle = (stations[i - 1] + stations[i]) / 2;
    if (!span.Holds(middle)) continue;
    const Section back = SectionAt(stations[i - 1]), front = SectionAt(stations[i]);
    for (int band = firstBand; band <= lastBand; ++band) {
      const Color color = openings && IsOpening(band, middle) ? kCharcoal : ColorOf(band);
      skin += Face({back[band], back[band + 1], front[band + 1], front[band]}).Painted(color);
    }
  }
  return skin;
}

Model Coachwork::EndCap(float z, bool facesForward) const {
  const Section section = SectionAt(z);
  Model cap;
  for (int band = kSill; band < kBandCount; ++band) {
    std::vector corners{section[band], section[band + 1], Left(section[band + 1]), Left(section[band])};
    // The corners run the other way round for the tail, so that the face looks backwards.
    if (!facesForward) std::ranges::reverse(corners);
    cap += Face(corners).Painted(band == kSill ? kCharcoal : livery.paint);
  }
  return cap;
}

Model Coachwork::AsPanel(const Model& skin, Vec3 lift) {
  const Vec3 center = skin.Extent().center;
  // Shrinking by 2.5% about the panel's own centre leaves the shut line: a door 1 m long loses
  // 12.5 mm at either end.
  const Model outside = skin.At(-center).Scaled(0.975f).At(center + lift);
  Mesh inside = *outside.ToMesh();
  // Reversing the whole index list also reverses each triangle, so this copy is visible from
  // behind when the panel swings open.
  std::ranges::reverse(inside.indices);
  return (outside + Model(std::move(inside)).Faceted().Painted(kSlate)).Subdivided(kLongestEdge);
}

Vec3 Coachwork::SillOfGlass(float z) const {
  return {lines.halfWidth.Evaluate(z) - 0.13f, lines.deck.Evaluate(z) - 0.02f, z};
}

Vec3 Coachwork::EdgeOfRoof(float z) const {
  // The clamp makes the glass slope: a point at the front of the cabin, ahead of the roof, leans
  // back to the roof's front edge. The width is taken at the door, so the roof's sides run
  // straight.
  return {lines.halfWidth.Evaluate(lines.door.Middle()) * 0.76f, lines.roofHeight - 0.05f,
          Clamp(z, lines.roof.back, lines.roof.front)};
}

void Coachwork::AddCabin() {
  for (const float z : {lines.cabin.front, lines.door.back, lines.cabin.back}) {
    trim += Beam(SillOfGlass(z), EdgeOfRoof(z), kPillar).Painted(livery.paint).Mirrored();
  }
  // Only X is used here, and it does not depend on the Z passed in.
  const Vec3 size{2 * EdgeOfRoof(0).x + 0.12f, 0.09f, lines.roof.front - lines.roof.back + 0.14f};
  Model roof = Box(size, 0.035f).Painted(livery.paint);
  if (lines.striped) {
    const Model stripe = Box({kStripeEdges.y - kStripeEdges.x, 0.02f, size.z - 0.06f}, 0).Painted(livery.accent);
    roof += stripe.At({(kStripeEdges.x + kStripeEdges.y) / 2, size.y / 2, 0}).Mirrored();
  }
  trim += roof.At({0, lines.roofHeight - size.y / 2, lines.roof.Middle()});

  const Vec3 frontSill = SillOfGlass(lines.cabin.front), frontEdge = EdgeOfRoof(lines.cabin.front);
  const Vec3 backSill = SillOfGlass(lines.cabin.back), backEdge = EdgeOfRoof(lines.cabin.back);
  // The windscreen is one pane; the rear window and both rear side windows are joined into a
  // second. The door windows belong to the doors and move with them.
  body.panes = {Pane({frontSill, frontEdge, Left(frontEdge), Left(frontSill)}),
                Pane({backEdge, backSill, Left(backSill), Left(backEdge)}) +
                    Pane({backSill, backEdge, EdgeOfRoof(lines.door.back), SillOfGlass(lines.door.back)}).Mirrored()};
}

void Coachwork::AddDoors() {
  const Span span = lines.door;
  const float side = lines.halfWidth.Evaluate(span.Middle()) + 0.02f, waist = lines.deck.Evaluate(span.Middle());
  const Model door{
      AsPanel(Skin(span, kSide, kShoulder, false), {0.018f, 0.004f, 0}),
      Box({0.04f, 0.035f, 0.14f}, 0).Painted(kSilver).At({side, waist - 0.18f, span.back + 0.14f}),
      Box({0.17f, 0.11f, 0.07f}, 0.025f).Painted(livery.accent).At({side + 0.02f, waist + 0.04f, span.front - 0.1f})};
  // The window reaches to the front of the cabin rather than the door's front edge, so it closes
  // the gap up to the windscreen pillar.
  const Model window = Pane(
      {SillOfGlass(span.back), EdgeOfRoof(span.back), EdgeOfRoof(lines.cabin.front), SillOfGlass(lines.cabin.front)});
  const float panelHeight = waist - lines.floor - 0.26f;
  for (const float x : {1.f, -1.f}) {
    Model model = door.Scaled({x, 1, 1});
    // The number is added after the door has been mirrored, as it would read backwards on the left
    // otherwise.
    if (livery.number > 0) {
      const Model roundel = Roundel(livery.number, std::min(panelHeight * 0.46f, 0.26f));
      model += roundel.Turned({0, -90 * x, 0}).At({side * x, (waist + lines.floor) / 2, span.Middle() + 0.05f});
    }
    // The hinge is at the front edge, and the axis is opposite on the two sides, so equal angles
    // swing the doors as mirror images.
    body.panels.push_back({x > 0 ? "Right Door" : "Left Door",
                           model,
                           {side * x, waist, span.front},
                           kUp * -x,
                           70,
                           5,
                           window.Scaled({x, 1, 1})});
  }
}

void Coachwork::AddBonnet() {
  // The caller must have checked that there is a bonnet.
  const Span span = *lines.bonnet;
  const Model bonnet = AsPanel(Skin(span, kDeck, kSpine, false).Mirrored(), kUp * 0.018f);
  // Hinged at its rear edge, so it lifts at the nose.
  body.panels.push_back({"Bonnet", bonnet, {0, lines.deck.Evaluate(span.back), span.back}, kLeft, 65, 6});
}

void Coachwork::AddDriver() {
  // The posture is measured from the roof, so a lower roof lowers driver, wheel and seat together.
  const Vec3 neck{0, lines.roofHeight - 0.46f, lines.roof.front - 0.42f};
  const Vec3 wheel = neck + Vec3(0, -0.04f, 0.52f);
  const Posture seated{.hips = neck + Vec3(0, -0.45f, 0.06f),
                       .neck = neck,
                       .elbow = neck + Vec3(0.24f, -0.16f, 0.24f),
                       .hand = wheel + kRight * 0.15f};
  // A car with a half width above about 0.79 gets two seats, as the roof's edge is at 76% of it. A
  // narrower one seats the driver in the middle.
  const bool twoSeats = EdgeOfRoof(0).x > 0.6f;
  const Vec3 aside = twoSeats ? kLeft * (EdgeOfRoof(0).x / 2) : kZero;
  const Model seat = Box({0.42f, 0.6f, 0.12f}, 0.04f).Painted(kWalnut).At(neck + aside + Vec3(0, -0.12f, -0.24f));
  trim += twoSeats ? seat.Mirrored() : seat;
  // Driver, eyes and steering wheel must shift by the same amount, or the view and the hands would
  // miss the wheel.
  body.driver = Driver(seated, livery).At(aside);
  body.eyes = EyesOf(seated) + aside;
  body.steeringWheel = wheel + aside;
}

}  // namespace content
