#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

// A band through points that faces the camera. U runs along it and V across it.
class Ribbon : public Renderer {
 public:
  float width = 0.1f;
  Curve widthAlong = Curve::Constant(1);  // over 0..1 from its start, or from a trail's head
  Gradient colorAlong;
  bool tiled = false;  // U counts metres instead of running 0..1
  bool flat = false;   // it faces its object's up instead, as a skid mark does
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool inWorldSpace = true;

  Bounds WorldBounds() const override;
};

// Follows its object through the world.
class TrailRenderer : public Ribbon {
 public:
  float lifetime = 1;  // scaled seconds
  float minSpacing = 0.2f;
  bool emitting = true;

  void Clear();
  // Moves what it has laid, when the world's origin shifts.
  void Shift(Vec3 offset);
  Bounds WorldBounds() const override;
};

}  // namespace engine
