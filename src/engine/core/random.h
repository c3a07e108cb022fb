#pragma once

#include <cstdint>

#include "engine/core/lists.h"
#include "engine/core/math.h"

namespace engine {

// A seeded stream of random numbers that is the same on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  uint32_t Bits();
  float Value();  // [0, 1)
  float Range(float low, float high);
  // `high` is never drawn; an empty range gives `low`.
  int Int(int low, int high);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InCircle();
  Vec3 InSphere();
  Vec3 OnSphere();
  Quat Rotation();

  // An empty value from an empty list.
  template <class List>
  typename List::value_type Pick(const List& list) {
    return ElementOr(list, Int(0, Count(list)));
  }

 private:
  uint64_t state;
};

// The stream of this run, seeded by the world. Recipes that are cached across runs use a stream of their own.
RandomStream& Random();

// Smooth noise in about 0..1 with features one unit apart.
float Noise(float x, float y, float z = 0);

}  // namespace engine
