/*
 * Stamps the current tick on the layers of a change, in hashed columns of ground, and tells
 * whether a stamp is later than a given tick. The comparison is strict, so a change noted on the
 * tick `since` itself does not count.
 */
#include "engine/physics/simulation/change_map.h"

#include <bit>
#include <cmath>

namespace engine::physics {
namespace {

constexpr btScalar kColumn = 6;  // m
constexpr int64_t kWidest = 8;   // columns a side

// Rounds down, so that -1 m falls in column -1 and 7 m in column 1. The clamp keeps far or
// infinite coordinates within what the cast can hold.
int64_t ColumnOf(btScalar coordinate) {
  return static_cast<int64_t>(std::floor(std::clamp<btScalar>(coordinate / kColumn, -1e9, 1e9)));
}

}  // namespace

ChangeMap::Span ChangeMap::Span::Of(const Box& box) {
  return {ColumnOf(box.Mins().x()), ColumnOf(box.Mins().z()), ColumnOf(box.Maxs().x()), ColumnOf(box.Maxs().z())};
}

// A difference of 7 is eight columns, the most allowed, so a box touches at most 64 slots.
bool ChangeMap::Span::IsWide() const { return x1 - x0 >= kWidest || z1 - z0 >= kWidest; }

void ChangeMap::Note(const Box& box, uint32_t layers) {
  if (!layers) return;
  const Span span = Span::Of(box);
  const auto stamp = [&](Times& times) {
    // Each round clears the lowest set bit: layers 0b1010 stamp entries 1 and 3.
    for (uint32_t bits = layers; bits; bits &= bits - 1) times[std::countr_zero(bits)] = now;
  };
  stamp(latest);
  if (span.IsWide()) return stamp(wide);
  for (int64_t x = span.x0; x <= span.x1; ++x) {
    for (int64_t z = span.z0; z <= span.z1; ++z) stamp(columns[SlotOf(x, z)]);
  }
}

bool ChangeMap::HasChanged(LayerMask layers, uint32_t since) const {
  if (everything > since) return true;
  for (uint32_t bits = layers.bits; bits; bits &= bits - 1) {
    if (latest[std::countr_zero(bits)] > since) return true;
  }
  return false;
}

bool ChangeMap::HasChanged(const Box& box, LayerMask layers, uint32_t since) const {
  if (everything > since) return true;
  const Span span = Span::Of(box);
  if (span.IsWide()) return true;
  const auto changed = [&](const Times& times) {
    for (uint32_t bits = layers.bits; bits; bits &= bits - 1) {
      if (times[std::countr_zero(bits)] > since) return true;
    }
    return false;
  };
  // A wide change was stamped without a place, so it counts for every box.
  if (changed(wide)) return true;
  for (int64_t x = span.x0; x <= span.x1; ++x) {
    for (int64_t z = span.z0; z <= span.z1; ++z) {
      if (changed(columns[SlotOf(x, z)])) return true;
    }
  }
  return false;
}

}  // namespace engine::physics
