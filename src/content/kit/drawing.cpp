/*
 * Draws icons from signed distances. Each shape method stores a function that tells how far a
 * point is from the shape's edge, negative inside, and ToSprite merges them in the order they were
 * added and turns the result into opacity. Shapes live in a square from -1 to 1 on both axes.
 * Portraits take another path and get their texture from a mesh.
 */
#include "content/kit/icons.h"

namespace content {
namespace {

constexpr int kIconTexels = 112;
constexpr int kPortraitTexels = 256;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  return Distance(point, Lerp(from, to, Ratio(Dot(point - from, to - from), LengthSquared(to - from))));
}

// Zero degrees points along +Y and 90 along +X, unlike the usual mathematical angle.
Vec2 OnDial(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

Drawing& Drawing::Line(std::vector<Vec2> points, float width) {
  return Add([points = std::move(points), width](Vec2 at) {
    float nearest = kInfinity;
    for (size_t i = 0; i < points.size(); ++i) {
      // The first point is paired with itself, so a line of one point still draws a dot. Ratio
      // therefore has to cope with a segment of zero length.
      nearest = std::min(nearest, DistanceToSegment(at, points[i > 0 ? i - 1 : 0], points[i]));
    }
    return nearest - width / 2;
  });
}

Drawing& Drawing::Polygon(std::vector<Vec2> corners) {
  return Add([corners = std::move(corners)](Vec2 at) {
    float nearest = kInfinity;
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
      nearest = std::min(nearest, DistanceToSegment(at, from, to));
      // Counts the edges crossed on one side of the point; an odd count means inside. The strict
      // test on both ends counts a shared corner once and skips level edges, which would make
      // InverseLerp divide by zero.
      const bool straddles = (from.y > at.y) != (to.y > at.y);
      if (straddles && at.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, at.y))) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

Drawing& Drawing::Disc(Vec2 center, float radius) {
  return Add([=](Vec2 at) { return Distance(at, center) - radius; });
}

Drawing& Drawing::Arc(Vec2 center, float radius, float width, float from, float to) {
  const float start = std::min(from, to), sweep = std::abs(to - from);
  const Vec2 oneEnd = OnDial(from) * radius, otherEnd = OnDial(to) * radius;
  return Add([=](Vec2 at) {
    const Vec2 offset = at - center;
    // atan2 takes x first to match OnDial. An arc from -30 to 30 has start -30 and sweep 60: a
    // point at -10 wraps to 20 and is alongside, one at 180 wraps to 210 and is not. Past the
    // ends, the distance to the nearer end gives round caps.
    const bool alongside = Wrap(std::atan2(offset.x, offset.y) * kRadToDeg - start, 360) <= sweep;
    const float toCurve =
        alongside ? std::abs(Length(offset) - radius) : std::min(Distance(offset, oneEnd), Distance(offset, otherEnd));
    return toCurve - width / 2;
  });
}

Drawing& Drawing::Block(Vec2 center, Vec2 size, float rounding) {
  rounding = std::min({rounding, size.x / 2, size.y / 2});
  return Add([=](Vec2 at) {
    // The box is shrunk by the rounding and grown back by it at the end, which rounds the corners.
    const Vec2 beyond = glm::abs(at - center) - size / 2.f + rounding;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - rounding;
  });
}

Drawing& Drawing::CutOut() {
  if (!strokes.empty()) strokes.back().erases = true;
  return *this;
}

Asset<Sprite> Drawing::ToSprite(std::string name) const {
  const auto paint = [strokes = strokes](Vec2 uv) {
    float distance = kInfinity;
    for (const Stroke& stroke : strokes) {
      const float toStroke = stroke.distance(uv * 2.f - 1.f);
      // An eraser keeps only what lies outside it, and only strokes added earlier are affected.
      distance = stroke.erases ? std::max(distance, -toStroke) : std::min(distance, toStroke);
    }
    // Opacity is 0.5 on the edge, 1 at kSpread inside and 0 at kSpread outside.
    return kWhite.WithAlpha(Clamp01(0.5f - distance / (2 * Sprite::kSpread)));
  };
  const Texture texture{.name = std::move(name), .width = kIconTexels, .height = kIconTexels, .paint = paint};
  return MakeAsset(Sprite{.texture = MakeAsset(texture), .distanceField = true});
}

Drawing& Drawing::Add(std::function<float(Vec2)> distance) {
  strokes.push_back({std::move(distance)});
  return *this;
}

Asset<Sprite> Portrait(std::string name, std::function<Asset<Mesh>()> mesh, Vec3 viewAngles) {
  return MakeAsset(Sprite{.texture = MakeAsset(Texture{.name = std::move(name),
                                                       .width = kPortraitTexels,
                                                       .height = kPortraitTexels,
                                                       .portrait = {std::move(mesh), viewAngles}})});
}

}  // namespace content
