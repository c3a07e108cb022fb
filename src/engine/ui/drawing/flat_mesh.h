#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine::ui {

struct RoundedRect {
  Rect rect;
  float radius = 0;

  // Shrinks when the distance is negative.
  RoundedRect Grown(float distance) const;
};

// Triangles in an element's own space. Edges are smoothed by a rim, one pixel wide, that fades out; so shapes need
// no texture, and are as smooth at any size.
class FlatMesh {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  std::vector<Vertex> vertices;  // three a triangle
  float pixel = 1;               // the width of one, in the element's units

  void AddQuad(const Rect& area, const Rect& uv, Color color);
  void AddShape(const RoundedRect& shape, Color bottom, Color top);
  // Just inside the shape's edge.
  void AddBorder(const RoundedRect& shape, float width, Color color);
  // Fades from the shape's edge outwards.
  void AddGlow(const RoundedRect& shape, float width, Color color);

  // Keeps what lies on the side of the line through `point` that `normal` points to.
  void Cut(Vec2 point, Vec2 normal);
  // Keeps a slice around `center`; degrees run clockwise from the top.
  void KeepSlice(Vec2 center, float from, float sweep);

 private:
  using Contour = std::vector<Vertex>;

  // Fills `into`, which keeps its room from one shape to the next.
  static const Contour& Trace(Contour& into, const RoundedRect& shape, float outset, float pixel, Color bottom,
                              Color top);
  void AddBand(const Contour& inner, const Contour& outer);
  // Room for that many more vertices, which the caller then writes.
  Vertex* Grow(size_t count);

  // Outlines in hand, and what a cut works from.
  Contour traced[4], uncut;
};

}  // namespace engine::ui
