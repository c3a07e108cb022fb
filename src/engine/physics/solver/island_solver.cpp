#include "engine/physics/solver/island_solver.h"

#include "engine/physics/solver/solver_body.h"

namespace engine::physics {
namespace {

constexpr size_t kBatchSize = 64;  // contacts and joints; few enough to stay in the cache while they are iterated

// A joint has two ends, and the first that is dynamic brings it to its island.
const btCollisionObject& BearerOf(const btTypedConstraint& joint) {
  return joint.getRigidBodyA().isStaticOrKinematicObject() ? joint.getRigidBodyB() : joint.getRigidBodyA();
}

SolverBody& Other(const btPersistentManifold& manifold, const SolverBody& body) {
  const btCollisionObject* other = manifold.getBody0() == &body ? manifold.getBody1() : manifold.getBody0();
  return *static_cast<SolverBody*>(const_cast<btCollisionObject*>(other));
}

btRigidBody& Other(btTypedConstraint& joint, const SolverBody& body) {
  return &joint.getRigidBodyA() == &body ? joint.getRigidBodyB() : joint.getRigidBodyA();
}

}  // namespace

void IslandSolver::Solve(btDiscreteDynamicsWorld& solved, std::span<SolverBody* const> awake) {
  world = &solved;
  ++solves;
  islandCount = 0;
  for (SolverBody* body : awake) {
    if (body->islandSolve != solves) Gather(*body);
  }
  SolveBatch();
}

int IslandSolver::IslandOf(SolverBody& body) {
  if (body.islandSolve != solves) {
    body.islandSolve = solves;
    body.setIslandTag(islandCount++);
  }
  return body.getIslandTag();
}

// Bodies are solved together, and sleep together, where they touch: boxes that merely overlap do not join them.
void IslandSolver::Gather(SolverBody& first) {
  const int island = islandCount++;
  const auto reach = [&](SolverBody& body) {
    if (body.islandSolve == solves) return;
    body.islandSolve = solves;
    body.setIslandTag(island);
    pending.push_back(&body);
  };
  reach(first);
  while (!pending.empty()) {
    SolverBody& body = *pending.back();
    pending.pop_back();
    // A sleeper that something awake touches wakes with it.
    if (body.getActivationState() == ISLAND_SLEEPING) {
      body.setActivationState(WANTS_DEACTIVATION);
      body.setDeactivationTime(0);
    }
    body.Stir();
    bodies.push_back(&body);
    for (btPersistentManifold* contact : body.manifolds) {
      // A pair whose boxes overlap but that do not touch has nothing to solve.
      if (contact->getNumContacts() == 0) continue;
      SolverBody& other = Other(*contact, body);
      const bool joins = body.mergesSimulationIslands() && other.mergesSimulationIslands();
      if (joins) reach(other);
      // Between two bodies of the island, it is taken with the first of the pair.
      if (world->getDispatcher()->needsResponse(&body, &other) && (!joins || contact->getBody0() == &body)) {
        contacts.push_back(contact);
      }
    }
    for (btTypedConstraint* joint : body.joints) {
      if (&BearerOf(*joint) == &body) joints.push_back(joint);
      // The world is not one of ours, and is fixed.
      btRigidBody& other = Other(*joint, body);
      if (joint->isEnabled() && !body.isStaticOrKinematicObject() && !other.isStaticOrKinematicObject()) {
        reach(static_cast<SolverBody&>(other));
      }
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
