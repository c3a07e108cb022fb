#pragma once

#include <array>
#include <vector>

#include "engine/physics/shapes/precise.h"
#include "engine/scene/layers.h"

namespace engine::physics {

// Where colliders have come, gone, moved or changed, by layer and by time, in columns of ground. A trigger asks it
// whether anything that it may meet has changed near it since it last looked, and if not, it need not look again.
// Far columns may share a slot, which only ever makes a trigger look when it need not have.
class ChangeMap {
 public:
  uint32_t Now() const { return now; }
  // Whatever is noted from here on is later than what was noted so far.
  void Tick() { ++now; }

  void Note(const Box& box, uint32_t layers);
  // Anything may have changed.
  void NoteEverywhere() { everything = now; }
  bool HasChanged(const Box& box, LayerMask layers, uint32_t since) const;
  // Whether anything on those layers has changed anywhere.
  bool HasChanged(LayerMask layers, uint32_t since) const;

 private:
  using Times = std::array<uint32_t, kLayerCount>;

  // The columns that a box covers, or none if it is too wide to be worth it.
  struct Span {
    int64_t x0, z0, x1, z1;

    static Span Of(const Box& box);
    bool IsWide() const;
  };

  static constexpr size_t kSlots = 1024;

  static size_t SlotOf(int64_t x, int64_t z) {
    return static_cast<size_t>(static_cast<uint64_t>(x) * 73856093u ^ static_cast<uint64_t>(z) * 19349663u) % kSlots;
  }

  std::vector<Times> columns = std::vector<Times>(kSlots);
  Times wide{};    // changes to boxes too large for columns
  Times latest{};  // anywhere
  uint32_t everything = 0;
  uint32_t now = 1;
};

}  // namespace engine::physics
