#pragma once

#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/solver/solver.h"

namespace engine::physics {

// Stands colliders that are not dynamic in the solver. Fixed ones are always there. Mobile ones are guests, who stay
// only while a dynamic body is near: that is why a crowd of walking figures costs the solver nothing.
class Obstacles {
 public:
  Obstacles(Solver& solver, ColliderIndex& index, const CollisionRules& rules)
      : solver(solver), index(index), rules(rules) {}

  // It is new or has moved.
  void NoteChanged(ColliderState& collider) { changed.Add(collider); }
  // Takes it out, and wakes what rested on it.
  void Remove(ColliderState& collider);
  // Makes sure that the solver sees it in this step.
  void Admit(ColliderState& collider);
  // Once a step of so many seconds, ahead of the solver.
  void Update(btScalar seconds);

 private:
  void Settle(ColliderState& collider, btScalar seconds);
  void AdmitNeighbours(Cluster& mobile, const Cluster& dynamic);
  void Dismiss(ColliderState& collider);

  Solver& solver;
  ColliderIndex& index;
  const CollisionRules& rules;
  Roster<ColliderState, &ColliderState::obstacleSeat> changed;
  Roster<ColliderState, &ColliderState::guestSeat> guests;
  uint32_t step = 0;
};

}  // namespace engine::physics
