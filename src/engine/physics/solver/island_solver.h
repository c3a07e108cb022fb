#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Workers;
}

namespace engine::physics {

class SolverBody;

// Finds the islands of the bodies that are awake, and solves them a few at a time. Only what is awake and what it
// touches or is joined to is looked at, so that a field of sleeping ragdolls costs nothing; Bullet's own way goes
// through every body, contact and joint of the world, and looks through every joint again for each island.
//
// All batches are gathered before any is solved, and a big step shares them out among threads, each with a solver of
// its own. Batches that reach the same obstacle or the same held sleeper are solved by one thread in the order of
// gathering, since Bullet marks what it solves on the body itself; others have nothing in common but what is fixed.
// So the outcome is the same whatever the number of threads.
class IslandSolver {
 public:
  IslandSolver();
  ~IslandSolver();

  // After the world has found its contacts. Each body's island tag is then below `IslandCount`, as of `Solves`.
  void Solve(btDiscreteDynamicsWorld& solved, std::span<SolverBody* const> awake);
  // A body that no solve has reached since the latest one is an island by itself.
  int IslandOf(SolverBody& body);
  int IslandCount() const { return islandCount; }
  // Which threads share out big steps: the engine's own unless told otherwise.
  void ShareOut(Workers& threads) { workers = &threads; }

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
  // Islands that are solved together: where its stretch of each list below ends, and the next one's begins.
  struct Batch {
    int bodies = 0, contacts = 0, joints = 0, held = 0;
  };

  void Gather(SolverBody& first);
  bool IsLeanedOn(const btPersistentManifold& contact, const SolverBody& mover, SolverBody& sleeper);
  void Hold(SolverBody& sleeper);
  void Release(SolverBody& sleeper);
  static void Restore(const Held& sleeper);
  void WakeJostled();
  size_t OpenBatchSize() const;
  void CloseBatch();
  void SolveBatches();
  void SolveBatch(int batch, btSequentialImpulseConstraintSolver& solver);
  // Lists the batches of each thread, in `lanes`.
  void ShareBatches(int threads);
  void Claim(const btCollisionObject& object, int batch);
  int GroupOf(int batch);

  btDiscreteDynamicsWorld* world = nullptr;
  Workers* workers = nullptr;
  uint32_t solves = 0;
  int islandCount = 0;
  std::vector<SolverBody*> pending;
  std::vector<Leaning> leanings;
  std::vector<Held> held;
  // The batches of this solve.
  std::vector<Batch> batches;
  std::vector<btCollisionObject*> bodies;
  std::vector<btPersistentManifold*> contacts;
  std::vector<btTypedConstraint*> joints;
  std::vector<Held> heldInBatches;
  // Sharing them out.
  std::vector<int> groups;   // each batch's parent, up to the first batch of its group
  std::vector<size_t> work;  // of each group, in contacts and joints
  std::vector<int> order;    // of the groups, the most work first
  std::vector<size_t> laneWork;
  std::vector<int> laneOf;  // of each group
  std::vector<std::vector<int>> lanes;
  std::vector<std::unique_ptr<btSequentialImpulseConstraintSolver>> solvers;  // one a thread
};

}  // namespace engine::physics
