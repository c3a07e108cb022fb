#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::physics {

// Solves the islands that are awake, a few at a time. Bullet's own way looks through every joint for each island, so
// that a field of ragdolls would cost its square.
class IslandSolver : btSimulationIslandManager::IslandCallback {
 public:
  // After the world has found its contacts and its islands.
  void Solve(btDiscreteDynamicsWorld& solved);

 private:
  void processIsland(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandContacts,
                     int contactCount, int island) override;
  void SolveBatch();

  btDiscreteDynamicsWorld* world = nullptr;
  // The batch.
  std::vector<btCollisionObject*> bodies;
  std::vector<btPersistentManifold*> contacts;
  std::vector<btTypedConstraint*> joints;
};

}  // namespace engine::physics
