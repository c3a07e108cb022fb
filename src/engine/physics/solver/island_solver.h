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
  void Gather(SolverBody& first);
  void SolveBatch();

  btDiscreteDynamicsWorld* world = nullptr;
  uint32_t solves = 0;
  int islandCount = 0;
  std::vector<SolverBody*> pending;
  // The batch.
  std::vector<btCollisionObject*> bodies;
  std::vector<btPersistentManifold*> contacts;
  std::vector<btTypedConstraint*> joints;
};

}  // namespace engine::physics
