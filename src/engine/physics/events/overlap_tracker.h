#pragma once

#include "engine/physics/events/pair_history.h"
#include "engine/physics/simulation/registry.h"

namespace engine::physics {

// Finds what each trigger overlaps, compares that with the step before, and tells those who listen. A pair that
// nobody listens to is not even tested. A trigger near which nothing has changed finds what it found before: a crowd
// that stands still, or a heap that sleeps, costs no searching.
class OverlapTracker {
 public:
  void Collect(Registry& registry);
  void Deliver();

 private:
  struct Pair {
    uint64_t key;
    Presence sides[2];
    uint8_t wanted[2];
  };

  void CollectFor(ColliderState& trigger, const Registry& registry);
  // Repeats the trigger's last findings, unless something near it may have changed.
  bool Recall(ColliderState& trigger, const Registry& registry, LayerMask layers, const ColliderState* exception);
  uint8_t WantedBy(ColliderState& collider);
  static void Tell(const Presence& receiver, const Presence& other, Phase phase);

  std::vector<Pair> before, now;
  uint32_t step = 0;
};

}  // namespace engine::physics
