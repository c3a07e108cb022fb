#include "engine/ui/drawing/flat_mesh.h"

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

// Points clockwise from the ray that leaves a centre at that angle.
Vec2 ClockwiseOf(float degrees) { return {std::cos(degrees * kDegToRad), -std::sin(degrees * kDegToRad)}; }

}  // namespace

RoundedRect RoundedRect::Grown(float distance) const {
  return {{rect.min - distance, rect.size + 2 * distance}, std::max(0.f, CornerRadius(*this) + distance)};
}

void FlatMesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}}) {
    vertices.push_back({area.min + area.size * corner, uv.min + uv.size * corner, color});
  }
}

void FlatMesh::AddShape(const RoundedRect& shape, Color bottom, Color top) {
  if (shape.rect.size.x <= 0 || shape.rect.size.y <= 0 || (bottom.a <= 0 && top.a <= 0)) return;
  const Contour solid = Trace(shape, -pixel / 2, bottom, top);
  // Rungs between its two sides, which a rasteriser fills with less waste than the slivers of a fan.
  for (size_t left = 0, right = solid.size() - 1; left + 1 < right; ++left, --right) {
    vertices.insert(vertices.end(),
                    {solid[left], solid[left + 1], solid[right], solid[right], solid[left + 1], solid[right - 1]});
  }
  AddBand(solid, Trace(shape, pixel / 2, bottom.WithAlpha(0), top.WithAlpha(0)));
}

void FlatMesh::AddBorder(const RoundedRect& shape, float width, Color color) {
  if (width <= 0 || color.a <= 0) return;
  // A line thinner than a pixel is drawn fainter instead.
  color.a *= std::min(1.f, width / pixel);
  width = std::max(width, pixel);
  const Color clear = color.WithAlpha(0);
  const Contour inner = Trace(shape, pixel / 2 - width, color, color), outer = Trace(shape, -pixel / 2, color, color);
  AddBand(Trace(shape, -pixel / 2 - width, clear, clear), inner);
  AddBand(inner, outer);
  AddBand(outer, Trace(shape, pixel / 2, clear, clear));
}

void FlatMesh::AddGlow(const RoundedRect& shape, float width, Color color) {
  constexpr int kBands = 3;
  Contour inner = Trace(shape, -pixel / 2, color, color);
  for (int band = 1; band <= kBands; ++band) {
    const float share = static_cast<float>(band) / kBands;
    const Color faded = color.WithAlpha(color.a * Square(1 - share));
    Contour outer = Trace(shape, width * share, faded, faded);
    AddBand(inner, outer);
    inner = std::move(outer);
  }
}

void FlatMesh::Cut(Vec2 point, Vec2 normal) {
  const std::vector<Vertex> whole = std::exchange(vertices, {});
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
FlatMesh::Contour FlatMesh::Trace(const RoundedRect& shape, float outset, Color bottom, Color top) const {
  const float cornerRadius = CornerRadius(shape);
  const int steps = Clamp(FloorToInt(std::sqrt(2 * cornerRadius / pixel)), 1, kMostCornerSteps);
  const Vec2 half = glm::max(shape.rect.size / 2.f + outset, 0.f);
  const float radius = cornerRadius > 0 ? Clamp(cornerRadius + outset, 0.f, std::min(half.x, half.y)) : 0;
  constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

  Contour contour;
  contour.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = (corner + static_cast<float>(step) / steps) * kPi / 2;
      const Vec2 offset = kCorners[corner] * (half - radius) - Vec2{std::sin(angle), std::cos(angle)} * radius;
      contour.push_back({shape.rect.Center() + offset, {}, Lerp(bottom, top, InverseLerp(-half.y, half.y, offset.y))});
    }
  }
  return contour;
}

void FlatMesh::AddBand(const Contour& inner, const Contour& outer) {
  for (size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++) {
    vertices.insert(vertices.end(), {inner[previous], outer[previous], outer[i], inner[previous], outer[i], inner[i]});
  }
}

}  // namespace engine::ui
