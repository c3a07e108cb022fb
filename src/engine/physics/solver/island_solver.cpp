#include "engine/physics/solver/island_solver.h"

#include <span>

#include "engine/physics/solver/solver_body.h"

namespace engine::physics {
namespace {

constexpr size_t kBatchSize = 64;  // contacts and joints; few enough to stay in the cache while they are iterated

// A joint has two ends, and the first that is dynamic brings it to its island.
const btCollisionObject& BearerOf(const btTypedConstraint& joint) {
  return joint.getRigidBodyA().isStaticOrKinematicObject() ? joint.getRigidBodyB() : joint.getRigidBodyA();
}

}  // namespace

void IslandSolver::Solve(btDiscreteDynamicsWorld& solved) {
  world = &solved;
  world->getSimulationIslandManager()->buildAndProcessIslands(world->getDispatcher(), world, this);
  SolveBatch();
}

void IslandSolver::processIsland(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandContacts,
                                 int contactCount, int) {
  // A pair whose boxes overlap but that do not touch has nothing to solve, and its bodies may be of other islands.
  for (btPersistentManifold* contact : std::span(islandContacts, contactCount)) {
    if (contact->getNumContacts() > 0) contacts.push_back(contact);
  }
  for (btCollisionObject* body : std::span(islandBodies, bodyCount)) {
    // Bullet wakes a sleeper that an awake body touches.
    static_cast<SolverBody*>(body)->Stir();
    bodies.push_back(body);
    for (btTypedConstraint* joint : SolverBody::Of(body).joints) {
      if (&BearerOf(*joint) == body) joints.push_back(joint);
    }
  }
  if (contacts.size() + joints.size() >= kBatchSize) SolveBatch();
}

void IslandSolver::SolveBatch() {
  if (bodies.empty()) return;
  world->getConstraintSolver()->solveGroup(bodies.data(), Count(bodies), contacts.data(), Count(contacts),
                                           joints.data(), Count(joints), world->getSolverInfo(), nullptr,
                                           world->getDispatcher());
  bodies.clear();
  contacts.clear();
  joints.clear();
}

}  // namespace engine::physics
