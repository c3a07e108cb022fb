#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

namespace engine::physics {

class SolverBody;

// Finds the islands of the bodies that are awake, and solves them a few at a time. Only what is awake and what it
// touches or is joined to is looked at, so that a field of sleeping ragdolls costs nothing; Bullet's own way goes
// through every body, contact and joint of the world, and looks through every joint again for each island.
class IslandSolver {
 public:
  // After the world has found its contacts. Each body's island tag is then below `IslandCount`, as of `Solves`.
  void Solve(btDiscreteDynamicsWorld& solved, std::span<SolverBody* const> awake);
  // A body that no solve has reached since the latest one is an island by itself.
  int IslandOf(SolverBody& body);
  int IslandCount() const { return islandCount; }

 private:
  // A sleeper that an awake body leans on, and that it bears: see `kJostle`.
  struct Leaning {
    const btPersistentManifold* contact;
    SolverBody* sleeper;
  };
  // A sleeper that is solved as if it were fixed, while its batch is.
  struct Held {
    SolverBody* body;
    btScalar inverseMass;
    btVector3 inverseInertia;
  };

  void Gather(SolverBody& first);
  bool IsLeanedOn(const btPersistentManifold& contact, const SolverBody& mover, SolverBody& sleeper);
  void Hold(SolverBody& sleeper);
  void Release(SolverBody& sleeper);
  void WakeJostled();
  void SolveBatch();

  btDiscreteDynamicsWorld* world = nullptr;
  uint32_t solves = 0;
  int islandCount = 0;
  std::vector<SolverBody*> pending;
  std::vector<Leaning> leanings;
  std::vector<Held> held;
  // The batch.
  std::vector<btCollisionObject*> bodies;
  std::vector<btPersistentManifold*> contacts;
  std::vector<btTypedConstraint*> joints;
};

}  // namespace engine::physics
