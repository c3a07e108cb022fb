/*
 * Builds lines and trails as strips of textured quads. LineRenderer and TrailRenderer each supply
 * Knots, and Ribbon turns these into bounds and geometry. A trail stores marks newest first:
 * Advance lays and drops them, while Knots adds the moving head and shrinks the tail without
 * changing the marks.
 */
#include "engine/render/lines.h"

#include "engine/render/draw_list.h"
#include "engine/render/effect_roster.h"

namespace engine {
namespace {

// A line of few points is cut into at least this many pieces when its width or colour has a shape to show.
constexpr int kPiecesOfShapedLine = 12;

}  // namespace

Bounds Ribbon::WorldBounds() const {
  const std::vector<Knot> knots = Knots();
  if (knots.empty()) return {Position()};
  Bounds bounds{knots.front().position};
  for (const Knot& knot : knots) bounds.Include(knot.position);
  float widest = 0;
  for (const Curve::Key& key : widthAlong.Keys()) widest = std::max(widest, key.value);
  // Extents are half sizes, and a ribbon reaches half its width to either side. The abs allows for
  // a negative width.
  bounds.extents += std::abs(width) * widest / 2;
  return bounds;
}

void Ribbon::AddTo(DrawList& list) const {
  if (!list.WantsQuads()) return;
  const std::vector<Knot> knots = Knots();
  // The step from the previous knot, or zero at both ends and across a gap. A zero step adds no
  // length and gets no quad.
  const auto stepTo = [&](int i) {
    return i > 0 && i < Count(knots) && knots[i].joinsPrevious ? knots[i].position - knots[i - 1].position : kZero;
  };
  float length = 0;
  for (int i = 0; i < Count(knots); ++i) length += Length(stepTo(i));

  float covered = 0;
  Mesh::Vertex lastLeft, lastRight;
  for (int i = 0; i < Count(knots); ++i) {
    const Vec3 position = knots[i].position;
    covered += Length(stepTo(i));
    const float along = Ratio(covered, length);
    const Vec3 facing = flat ? knots[i].up : Normalized(list.Eye().position - position);
    // Adding the two unit directions points the edge along the corner's bisector: right then up
    // gives (1, 1, 0). Neighbouring quads share that edge, so no crack opens. At an end or a gap
    // just one direction counts.
    const Vec3 heading = Normalized(stepTo(i)) + Normalized(stepTo(i + 1));
    const Vec3 side = Normalized(Cross(facing, heading)) * (width * widthAlong.Evaluate(along) / 2);
    const Color color = colorAlong.Evaluate(along);
    const float u = tiled ? covered : along;
    const Mesh::Vertex left{position - side, facing, color, {u, 0}};
    const Mesh::Vertex right{position + side, facing, color, {u, 1}};
    if (stepTo(i) != kZero) list.AddQuad({lastLeft, left, right, lastRight});
    lastLeft = left;
    lastRight = right;
  }
}

std::vector<Ribbon::Knot> LineRenderer::Knots() const {
  const bool shaped = widthAlong.Keys().size() > 2 || colorAlong.keys.size() > 2;
  // Two points give 12 pieces and four give 4 per gap; with more than 12 gaps nothing is cut.
  const int cuts = shaped ? std::max(1, kPiecesOfShapedLine / std::max(1, Count(points) - 1)) : 1;
  const Vec3 up = Object().Up();
  std::vector<Knot> knots;
  for (const Vec3& point : points) {
    const Vec3 position = inWorldSpace ? point : Object().PointToWorld(point);
    if (!knots.empty()) {
      // Copied before the loop, because each push changes what back() is.
      const Vec3 previous = knots.back().position;
      for (int cut = 1; cut < cuts; ++cut) knots.push_back({Lerp(previous, position, float(cut) / cuts), up});
    }
    knots.push_back({position, up});
  }
  return knots;
}

void TrailRenderer::WhenEnabled() { EffectRoster<TrailRenderer>::Enrol(*this); }

void TrailRenderer::WhenDisabled() { Clear(); }

void TrailRenderer::Clear() {
  marks.clear();
  wasEmitting = false;
}

// Marks are in world space, so they do not follow when everything is moved by an offset.
void TrailRenderer::Shift(Vec3 offset) {
  for (Mark& mark : marks) mark.knot.position += offset;
}

bool TrailRenderer::Advance(float) {
  const auto hasExpired = [&](const Mark& mark) { return clocks::Now() - mark.laidAt >= lifetime; };
  const auto isLeftBehind = [&](const Mark& mark) { return Distance(Position(), mark.knot.position) >= minSpacing; };
  // wasEmitting implies that there is a mark, so the order of these tests keeps front() off an
  // empty list. A trail that stands still renews its mark once a lifetime.
  if (emitting && (!wasEmitting || isLeftBehind(marks.front()) || hasExpired(marks.front()))) Lay();
  wasEmitting = emitting;

  // An expired mark stays while the next one lives, so that the tail can shrink smoothly between the two.
  while (marks.size() > 1 && hasExpired(marks[marks.size() - 2])) marks.pop_back();
  if (!emitting && marks.size() == 1) marks.clear();
  return true;
}

void TrailRenderer::Lay() {
  // Knots run from new to old, so the mark before the pause is the one that must not join the mark
  // laid now.
  if (!wasEmitting && !marks.empty()) marks.front().knot.joinsPrevious = false;
  marks.push_front({{Position(), Object().Up()}, clocks::Now()});
}

std::vector<Ribbon::Knot> TrailRenderer::Knots() const {
  std::vector<Knot> knots;
  if (marks.empty()) return knots;
  const float now = clocks::Now();
  float newerTime = now;
  if (wasEmitting && Position() != marks.front().knot.position) knots.push_back({Position(), Object().Up()});
  for (const Mark& mark : marks) {
    Knot knot = mark.knot;
    if (!knots.empty() && mark.laidAt < now - lifetime) {
      // Slides the expired tail towards the newer knot. With a lifetime of 2 at time 10, a mark
      // from 7 whose neighbour is from 9 is drawn halfway between them.
      knot.position = Lerp(knot.position, knots.back().position, InverseLerp(mark.laidAt, newerTime, now - lifetime));
    }
    knots.push_back(knot);
    newerTime = mark.laidAt;
  }
  return knots;
}

}  // namespace engine
