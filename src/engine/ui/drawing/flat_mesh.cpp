#include "engine/ui/drawing/flat_mesh.h"

#include <array>
#include <utility>

namespace engine::ui {
namespace {

constexpr int kMostCornerSteps = 24;

float CornerRadius(const RoundedRect& shape) {
  return Clamp(shape.radius, 0.f, std::min(shape.rect.size.x, shape.rect.size.y) / 2);
}

FlatMesh::Vertex Between(const FlatMesh::Vertex& a, const FlatMesh::Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// The turn from a rounded corner's centre to each of its points, for every count of steps; the same for every shape.
const std::vector<Vec2>& CornerTurns(int steps) {
  static const auto turns = [] {
    std::array<std::vector<Vec2>, kMostCornerSteps + 1> all;
    for (int count = 1; count <= kMostCornerSteps; ++count) {
      for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= count; ++step) {
          const float angle = (corner + static_cast<float>(step) / count) * kPi / 2;
          all[count].push_back({std::sin(angle), std::cos(angle)});
        }
      }
    }
    return all;
  }();
  return turns[steps];
}

// Colour's own Lerp, written out where the loops that trace shapes can take it in.
Color Blend(Color from, Color to, float t) { return from * (1 - Clamp01(t)) + to * Clamp01(t); }

// Points clockwise from the ray that leaves a centre at that angle.
Vec2 ClockwiseOf(float degrees) { return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)}; }

}  // namespace

RoundedRect RoundedRect::Grown(float distance) const {
  return {{rect.min - distance, rect.size + 2 * distance}, std::max(0.f, CornerRadius(*this) + distance)};
}

void FlatMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
  Vertex* out = Grow(6);
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}}) {
    *out++ = {area.min + area.size * corner, uv.min + uv.size * corner, color};
  }
}

void FlatMesh::AddShape(const RoundedRect& shape, Color bottom, Color top) {
  if (shape.rect.size.x <= 0 || shape.rect.size.y <= 0 || (bottom.a <= 0 && top.a <= 0)) return;
  const Contour& solid = Trace(traced[0], shape, -pixel / 2, pixel, bottom, top);
  // Rungs between its two sides, which a rasteriser fills with less waste than the slivers of a fan.
  Vertex* out = Grow(solid.size() / 2 > 1 ? 6 * (solid.size() / 2 - 1) : 0);
  for (size_t left = 0, right = solid.size() - 1; left + 1 < right; ++left, --right) {
    for (const size_t i : {left, left + 1, right, right, left + 1, right - 1}) *out++ = solid[i];
  }
  AddBand(solid, Trace(traced[1], shape, pixel / 2, pixel, bottom.WithAlpha(0), top.WithAlpha(0)));
}

void FlatMesh::AddBorder(const RoundedRect& shape, float width, Color color) {
  if (width <= 0 || color.a <= 0) return;
  // A line thinner than a pixel is drawn fainter instead.
  color.a *= std::min(1.f, width / pixel);
  width = std::max(width, pixel);
  const Color clear = color.WithAlpha(0);
  const Contour& inner = Trace(traced[0], shape, pixel / 2 - width, pixel, color, color);
  const Contour& outer = Trace(traced[1], shape, -pixel / 2, pixel, color, color);
  AddBand(Trace(traced[2], shape, -pixel / 2 - width, pixel, clear, clear), inner);
  AddBand(inner, outer);
  AddBand(outer, Trace(traced[3], shape, pixel / 2, pixel, clear, clear));
}

void FlatMesh::AddGlow(const RoundedRect& shape, float width, Color color) {
  constexpr int kBands = 3;
  Contour *inner = &traced[0], *outer = &traced[1];
  Trace(*inner, shape, -pixel / 2, pixel, color, color);
  for (int band = 1; band <= kBands; ++band) {
    const float share = static_cast<float>(band) / kBands;
    const Color faded = color.WithAlpha(color.a * Square(1 - share));
    AddBand(*inner, Trace(*outer, shape, width * share, pixel, faded, faded));
    std::swap(inner, outer);
  }
}

void FlatMesh::Cut(Vec2 point, Vec2 normal) {
  std::swap(uncut, vertices);
  vertices.clear();
  const std::vector<Vertex>& whole = uncut;
  for (size_t first = 0; first < whole.size(); first += 3) {
    Vertex kept[4];
    int count = 0;
    for (size_t i = 0; i < 3; ++i) {
      const Vertex &from = whole[first + i], &to = whole[first + (i + 1) % 3];
      const float fromHeight = Dot(from.position - point, normal), toHeight = Dot(to.position - point, normal);
      if (fromHeight >= 0) kept[count++] = from;
      if ((fromHeight >= 0) != (toHeight >= 0)) kept[count++] = Between(from, to, fromHeight / (fromHeight - toHeight));
    }
    for (int i = 2; i < count; ++i) vertices.insert(vertices.end(), {kept[0], kept[i - 1], kept[i]});
  }
}

// Two cuts can only leave half a turn or less, so each half of the slice is cut from a copy of its own.
void FlatMesh::KeepSlice(Vec2 center, float from, float sweep) {
  FlatMesh second = *this;
  const float middle = from + sweep / 2;
  Cut(center, ClockwiseOf(from));
  Cut(center, -ClockwiseOf(middle));
  second.Cut(center, ClockwiseOf(middle));
  second.Cut(center, -ClockwiseOf(from + sweep));
  vertices.insert(vertices.end(), second.vertices.begin(), second.vertices.end());
}

// From the bottom, up the left side and down the right. A shape has as many points at any outset.
const FlatMesh::Contour& FlatMesh::Trace(Contour& into, const RoundedRect& shape, float outset, float pixel,
                                         Color bottom, Color top) {
  const float cornerRadius = CornerRadius(shape);
  const int steps = Clamp(FloorToInt(std::sqrt(2 * cornerRadius / pixel)), 1, kMostCornerSteps);
  const Vec2 half = glm::max(shape.rect.size / 2.f + outset, 0.f);
  const float radius = cornerRadius > 0 ? Clamp(cornerRadius + outset, 0.f, std::min(half.x, half.y)) : 0;
  const Vec2 center = shape.rect.Center();
  constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

  const std::vector<Vec2>& turns = CornerTurns(steps);
  into.resize(turns.size());
  const Vec2* turn = turns.data();
  Vertex* point = into.data();
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 straight = kCorners[corner] * (half - radius);
    for (int step = 0; step <= steps; ++step) {
      const Vec2 offset = straight - *turn++ * radius;
      *point++ = {center + offset, {}, Blend(bottom, top, InverseLerp(-half.y, half.y, offset.y))};
    }
  }
  return into;
}

void FlatMesh::AddBand(const Contour& inner, const Contour& outer) {
  Vertex* out = Grow(6 * inner.size());
  for (size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++) {
    for (const Vertex* vertex :
         {&inner[previous], &outer[previous], &outer[i], &inner[previous], &outer[i], &inner[i]}) {
      *out++ = *vertex;
    }
  }
}

FlatMesh::Vertex* FlatMesh::Grow(size_t count) {
  const size_t start = vertices.size();
  vertices.resize(start + count);
  return vertices.data() + start;
}

}  // namespace engine::ui
