#include "engine/physics/solver/island_solver.h"

#include <algorithm>

#include "engine/physics/solver/solver_body.h"

namespace engine::physics {
namespace {

constexpr size_t kBatchSize = 64;  // contacts and joints; few enough to stay in the cache while they are iterated
// A sleeper bears what is lighter than itself and merely rests on it or brushes it, as firmly as the ground. A touch or
// a push that would set it moving faster than this, were it free, wakes it.
constexpr btScalar kJostle = 0.5;  // m/s

// How fast a touch of the awake body, moving as it does, would set the sleeper going if it were free.
btScalar JostleOf(const btPersistentManifold& manifold, const btRigidBody& mover, const btRigidBody& sleeper) {
  const btScalar share = sleeper.getInvMass() / (mover.getInvMass() + sleeper.getInvMass());
  const bool moverFirst = manifold.getBody0() == &mover;
  btScalar fastest = 0;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    const btVector3& where = moverFirst ? point.m_positionWorldOnA : point.m_positionWorldOnB;
    const btVector3 intoSleeper = moverFirst ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
    const btVector3 velocity = mover.getVelocityInLocalPoint(where - mover.getCenterOfMassPosition());
    fastest = std::max(fastest, velocity.dot(intoSleeper) * share);
  }
  return fastest;
}

btScalar ImpulseOf(const btPersistentManifold& manifold) {
  btScalar impulse = 0;
  for (int i = 0; i < manifold.getNumContacts(); ++i) impulse += manifold.getContactPoint(i).getAppliedImpulse();
  return impulse;
}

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
  leanings.clear();
  for (SolverBody* body : awake) {
    if (body->islandSolve != solves) Gather(*body);
  }
  SolveBatch();
  WakeJostled();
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
    if (body.heldSolve == solves) Release(body);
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
      // A sleeper that woke after it was leant on has had that touch solved already.
      if (body.heldSolve == solves && std::ranges::find(leanings, contact, &Leaning::contact) != leanings.end())
        continue;
      SolverBody& other = Other(*contact, body);
      bool joins = body.mergesSimulationIslands() && other.mergesSimulationIslands();
      if (joins && IsLeanedOn(*contact, body, other)) {
        Hold(other);
        joins = false;
      } else if (joins) {
        reach(other);
      }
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

bool IslandSolver::IsLeanedOn(const btPersistentManifold& contact, const SolverBody& mover, SolverBody& sleeper) {
  if (sleeper.islandSolve == solves || sleeper.getActivationState() != ISLAND_SLEEPING) return false;
  if (mover.getInvMass() <= sleeper.getInvMass() || JostleOf(contact, mover, sleeper) > kJostle) return false;
  leanings.push_back({&contact, &sleeper});
  return true;
}

// Bullet's solver takes a body without mass for fixed.
void IslandSolver::Hold(SolverBody& sleeper) {
  if (sleeper.heldSolve == solves && std::ranges::find(held, &sleeper, &Held::body) != held.end()) return;
  sleeper.heldSolve = solves;
  held.push_back({&sleeper, sleeper.getInvMass(), sleeper.getInvInertiaDiagLocal()});
  sleeper.setMassProps(0, btVector3(0, 0, 0));
}

void IslandSolver::Release(SolverBody& sleeper) {
  const auto found = std::ranges::find(held, &sleeper, &Held::body);
  if (found == held.end()) return;
  sleeper.setMassProps(1 / found->inverseMass, btVector3(0, 0, 0));
  sleeper.setInvInertiaDiagLocal(found->inverseInertia);
  *found = held.back();
  held.pop_back();
}

// A sleeper that had to push back as hard as a shove wakes for the next step.
void IslandSolver::WakeJostled() {
  for (const Leaning& leaning : leanings) {
    SolverBody& sleeper = *leaning.sleeper;
    if (sleeper.getActivationState() != ISLAND_SLEEPING) continue;
    if (ImpulseOf(*leaning.contact) * sleeper.getInvMass() > kJostle) sleeper.Wake();
  }
}

void IslandSolver::SolveBatch() {
  if (bodies.empty()) return;
  world->getConstraintSolver()->solveGroup(bodies.data(), Count(bodies), contacts.data(), Count(contacts),
                                           joints.data(), Count(joints), world->getSolverInfo(), nullptr,
                                           world->getDispatcher());
  while (!held.empty()) Release(*held.back().body);
  bodies.clear();
  contacts.clear();
  joints.clear();
}

}  // namespace engine::physics
