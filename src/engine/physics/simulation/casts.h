#pragma once

#include "engine/physics/simulation/collider_index.h"

namespace engine::physics {

struct Hit : Meeting {
  ColliderState* collider;
};

// The nearest of what `meet(collider, path)` finds along the path. Of two as near, the one built first.
template <class Meet>
std::optional<Hit> FirstHit(const ColliderIndex& index, Path path, const Wanted& wanted, Meet meet) {
  std::optional<Hit> first;
  index.Along(path, wanted, [&](ColliderState& collider) {
    const std::optional<Meeting> meeting = meet(collider, path);
    if (!meeting || (first && meeting->distance == first->distance && first->collider->serial < collider.serial))
      return;
    first = Hit{*meeting, &collider};
    path.length = meeting->distance;
  });
  return first;
}

}  // namespace engine::physics
