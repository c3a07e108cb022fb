#pragma once

#include <deque>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace engine {

template <class Effect>
class EffectRoster;

// A band through points that faces the camera. U runs along it and V across it.
class Ribbon : public Renderer {
 public:
  float width = 0.1f;
  Curve widthAlong = Curve::Constant(1);  // over 0..1 from its start, or from a trail's head
  Gradient colorAlong;
  bool tiled = false;  // U counts metres instead of running 0..1
  bool flat = false;   // it faces its object's up instead, as a skid mark does

  Bounds WorldBounds() const override;
  void AddTo(DrawList& list) const override;

 protected:
  struct Knot {
    Vec3 position;
    Vec3 up;
    bool joinsPrevious = true;
  };

  // In the world, from its start.
  virtual std::vector<Knot> Knots() const = 0;
};

class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool inWorldSpace = true;

 protected:
  std::vector<Knot> Knots() const override;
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

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  std::vector<Knot> Knots() const override;

 private:
  friend class EffectRoster<TrailRenderer>;

  struct Mark {
    Knot knot;
    float laidAt;  // scaled seconds
  };

  bool Advance(float deltaTime);
  void Lay();

  std::deque<Mark> marks;  // the newest first
  bool wasEmitting = false;
  bool enrolled = false;
};

}  // namespace engine
