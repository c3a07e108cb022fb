#include "engine/ui/stacking.h"

#include <algorithm>

namespace engine {
namespace {

// Side by side, or nearer than `gap` one above the other.
bool Crowds(const Rect& a, const Rect& b, float gap) {
  const bool sideBySide = a.min.x < b.Max().x && b.min.x < a.Max().x;
  return sideBySide && a.min.y < b.Max().y + gap && b.min.y < a.Max().y + gap;
}

}  // namespace

void StackApart(std::span<Rect> rects, int fixed, float gap) {
  const auto placed = rects.begin();
  for (auto next = placed + std::clamp(fixed, 0, static_cast<int>(rects.size())); next != rects.end(); ++next) {
    // Each move goes below a rectangle that it crowded, so its top falls every time, and the search ends; far from
    // the screen a float may be too coarse to fall, and there it stays.
    const auto crowding = [&] {
      return std::find_if(placed, next, [&](const Rect& other) { return Crowds(*next, other, gap); });
    };
    for (auto crowded = crowding(); crowded != next; crowded = crowding()) {
      const float lowered = crowded->min.y - gap - next->size.y;
      if (!(lowered < next->min.y)) break;
      next->min.y = lowered;
    }
  }
}

}  // namespace engine
