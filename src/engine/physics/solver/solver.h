#pragma once

#include <memory>
#include <span>

#include "engine/physics/solver/collision_rules.h"
#include "engine/physics/solver/solver_body.h"

class btPersistentManifold;
class btTypedConstraint;

namespace engine::physics {

// Bullet's part of a step: it finds the contacts, and the velocities that satisfy them and the joints. Forces,
// movement and sleep are ours.
class Solver {
 public:
  explicit Solver(const CollisionRules& rules);
  ~Solver();

  void Add(SolverBody& body);
  // Harmless if it is not in.
  void Remove(SolverBody& body);
  void Add(btTypedConstraint& joint);
  void Remove(btTypedConstraint& joint);
  // Wakes what it touches, both where it was and where it arrives.
  void Teleport(SolverBody& body, const btTransform& frame);
  // Wakes whatever may be resting on it.
  void WakeAround(const SolverBody& body);

  void Solve(btScalar seconds);
  std::span<btPersistentManifold* const> Manifolds() const;
  // Whether they may have changed since this was last asked.
  bool TakeManifoldsChanged() { return std::exchange(manifoldsChanged, false); }
  // Every body's island tag is below this.
  int IslandLimit() const;

 private:
  class Bullet;

  std::unique_ptr<Bullet> bullet;
  bool manifoldsChanged = false;
};

}  // namespace engine::physics
