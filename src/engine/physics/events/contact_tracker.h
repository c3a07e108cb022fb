#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/events/pair_history.h"
#include "engine/physics/solver/solver.h"

namespace engine::physics {

// Gathers the solver's contact points into one touch for each pair of bodies (a collider without a body stands for
// itself), compares the touches with those of the step before, and tells those who listen.
class ContactTracker {
 public:
  // Right after the solver.
  void Collect(const Solver& solver);
  void Deliver();

 private:
  // Within a pair, the side with the lower id is always the first.
  struct Touch {
    uint64_t key;
    Presence sides[2];
  };
  struct Source {
    uint64_t key;
    int manifold;
    bool swapped;

    auto operator<=>(const Source&) const = default;
  };
  struct Event {
    Phase phase;
    Presence own, other;
    Ref<SceneObject> receiver;
    Contact contact;
  };

  uint8_t WantedBy(ColliderState& collider);
  void FindTouches(const Solver& solver);
  void Announce(const Touch& touch, Phase phase, const Solver& solver);
  void Measure(Contact& contact, uint64_t key, int side, const Solver& solver) const;

  std::vector<Touch> before, now;
  std::vector<Source> sources;
  std::vector<Event> events;
  uint32_t step = 0;
};

}  // namespace engine::physics
