#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/events/pair_history.h"
#include "engine/physics/simulation/registry.h"

namespace engine::physics {

// Gathers the solver's contact points into one touch for each pair of bodies (a collider without a body stands for
// itself), compares the touches with those of the step before, and tells those who listen. A sleeper's manifolds stand
// as they are until it wakes or loses one, and nobody hears its touches stay, so only the manifolds of bodies that are
// awake or have lost one are looked at, unless the world has changed who listens.
class ContactTracker {
 public:
  // Right after the solver.
  void Collect(const Registry& registry);
  void Deliver();
  // The manifold is about to lose its points.
  void Forget(const btPersistentManifold& manifold);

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
  void AddSource(const btPersistentManifold& manifold);
  void FindTouches(const Solver& solver);
  // One for each pair among the sources that touches, or touched in the step before.
  void TouchesFromSources(const Solver& solver, std::vector<Touch>& touches);
  // Keeps the touches of sleepers that nothing has disturbed as they were, and finds the others again.
  void UpdateTouches(const Solver& solver);
  // Whether it may have begun or ended, or may be told that it stays.
  bool IsOpen(uint64_t key) const;
  void Announce(const Touch& touch, Phase phase, const Solver& solver);
  void Measure(Contact& contact, uint64_t key, int side, const Solver& solver) const;

  std::vector<Touch> before, now;
  std::vector<Touch> found, opened;  // in this step, and those of the step before that may have changed
  std::vector<Source> sources;
  std::vector<Event> events;
  std::vector<uint32_t> awake;      // the ids of the bodies that are awake
  std::vector<SolverBody*> looked;  // the bodies whose manifolds are looked at
  std::vector<uint64_t> cleared;    // the pairs that have lost a manifold since the last Collect
  Refs<Body> disturbed;             // the dynamic bodies of those pairs
  std::vector<const btPersistentManifold*> scanned;
  uint32_t step = 0;
  uint32_t epoch = 0;
};

}  // namespace engine::physics
