#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/physics/solver/collision_rules.h"
#include "engine/physics/solver/solver_body.h"

class btPersistentManifold;
class btTypedConstraint;

namespace engine {
class Workers;
}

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
  // Moves an obstacle, waking only the sleepers that its move acts on: see `WakePushed`.
  void Move(SolverBody& obstacle, const btTransform& frame, btScalar seconds);
  // Wakes whatever may be resting on it.
  void WakeAround(const SolverBody& body);
  // Wakes the sleepers that an obstacle on its way from one frame to the other, in so many seconds, pushes into,
  // drags or shoves, or stops holding up. One that it merely lies against or slowly stirs into, as a figure breathes,
  // sleeps on; nor does its move keep awake what is awake, which sleeps when its island calms down.
  void WakePushed(const SolverBody& obstacle, const btTransform& from, const btTransform& to, btScalar seconds);
  // Wakes the sleepers that an obstacle which has just come into the solver lies deep inside.
  void WakeOverlapped(const SolverBody& obstacle);
  // From this until `ForgetSleepers`, obstacles that move first look for the sleepers that they may act on in a map of
  // where those lie, rather than in the broad phase. In between, nothing may fall asleep.
  void MapSleepers();
  void ForgetSleepers();
  // It has just been put to sleep, where it lies.
  void NoteAsleep(const SolverBody& body);

  // Solves the awake bodies and whatever they touch or are joined to, which wakes with them; a sleeper that only bears
  // a lighter body sleeps on, held as fixed, unless that body shoves it.
  void Solve(btScalar seconds, std::span<SolverBody* const> awake);
  std::span<btPersistentManifold* const> Manifolds() const;
  // Tells of each manifold that is about to lose its points, as its pair parts or a body leaves. Only a body that is
  // awake changes its manifolds otherwise, so what a sleeper touches stands until it wakes or this is told.
  void WhenClearing(std::function<void(const btPersistentManifold&)> listener);
  // Whether they may have changed since this was last asked.
  bool TakeManifoldsChanged() { return std::exchange(manifoldsChanged, false); }
  // The island that the latest solve found it in; one that it did not reach is an island by itself. Islands are
  // numbered from zero.
  int IslandOf(SolverBody& body);
  // The threads among which a big step shares out its islands: the engine's own unless told otherwise.
  void ShareOut(Workers& workers);

 private:
  class Bullet;

  std::unique_ptr<Bullet> bullet;
  bool manifoldsChanged = false;
};

}  // namespace engine::physics
