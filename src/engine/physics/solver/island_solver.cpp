#include "engine/physics/solver/island_solver.h"

#include <LinearMath/btQuickprof.h>

#include <algorithm>
#include <numeric>

#include "engine/core/workers.h"
#include "engine/physics/solver/solver_body.h"

namespace engine::physics {
namespace {

constexpr size_t kBatchSize = 64;  // contacts and joints; few enough to stay in the cache while they are iterated
// A sleeper bears what is lighter than itself and merely rests on it or brushes it, as firmly as the ground. A touch or
// a push that would set it moving faster than this, were it free, wakes it.
constexpr btScalar kJostle = 0.5;  // m/s
// Contacts and joints in a step below which handing batches to other threads costs more than it saves.
constexpr size_t kSharedWork = 256;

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

// Bullet's solver takes a body without mass for fixed.
void Fix(SolverBody& body) { body.setMassProps(0, btVector3(0, 0, 0)); }

// Bullet's profiler keeps one tree for the whole program, which threads would tear.
void SilenceProfiler() {
  static const bool silenced = [] {
    btSetCustomEnterProfileZoneFunc([](const char*) {});
    btSetCustomLeaveProfileZoneFunc([] {});
    return true;
  }();
  (void)silenced;
}

}  // namespace

IslandSolver::IslandSolver() {
  SilenceProfiler();
  solvers.push_back(std::make_unique<btSequentialImpulseConstraintSolver>());
}

IslandSolver::~IslandSolver() = default;

void IslandSolver::Solve(btDiscreteDynamicsWorld& solved, std::span<SolverBody* const> awake) {
  world = &solved;
  ++solves;
  islandCount = 0;
  leanings.clear();
  batches.clear();
  bodies.clear();
  contacts.clear();
  joints.clear();
  heldInBatches.clear();
  for (SolverBody* body : awake) {
    if (body->islandSolve != solves) Gather(*body);
  }
  CloseBatch();
  SolveBatches();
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
  if (OpenBatchSize() >= kBatchSize) CloseBatch();
}

bool IslandSolver::IsLeanedOn(const btPersistentManifold& contact, const SolverBody& mover, SolverBody& sleeper) {
  if (sleeper.islandSolve == solves || sleeper.getActivationState() != ISLAND_SLEEPING) return false;
  if (mover.getInvMass() <= sleeper.getInvMass() || JostleOf(contact, mover, sleeper) > kJostle) return false;
  leanings.push_back({&contact, &sleeper});
  return true;
}

void IslandSolver::Hold(SolverBody& sleeper) {
  if (sleeper.heldSolve == solves && std::ranges::find(held, &sleeper, &Held::body) != held.end()) return;
  sleeper.heldSolve = solves;
  held.push_back({&sleeper, sleeper.getInvMass(), sleeper.getInvInertiaDiagLocal()});
  Fix(sleeper);
}

void IslandSolver::Release(SolverBody& sleeper) {
  const auto found = std::ranges::find(held, &sleeper, &Held::body);
  if (found == held.end()) return;
  Restore(*found);
  *found = held.back();
  held.pop_back();
}

void IslandSolver::Restore(const Held& sleeper) {
  sleeper.body->setMassProps(1 / sleeper.inverseMass, btVector3(0, 0, 0));
  sleeper.body->setInvInertiaDiagLocal(sleeper.inverseInertia);
}

// A sleeper that had to push back as hard as a shove wakes for the next step.
void IslandSolver::WakeJostled() {
  for (const Leaning& leaning : leanings) {
    SolverBody& sleeper = *leaning.sleeper;
    if (sleeper.getActivationState() != ISLAND_SLEEPING) continue;
    if (ImpulseOf(*leaning.contact) * sleeper.getInvMass() > kJostle) sleeper.Wake();
  }
}

size_t IslandSolver::OpenBatchSize() const {
  const Batch open = batches.empty() ? Batch{} : batches.back();
  return contacts.size() - open.contacts + joints.size() - open.joints;
}

// What it holds is free again for the islands gathered after it, and is held once more while it is solved.
void IslandSolver::CloseBatch() {
  const Batch open = batches.empty() ? Batch{} : batches.back();
  if (Count(bodies) == open.bodies) return;
  heldInBatches.insert(heldInBatches.end(), held.begin(), held.end());
  batches.push_back({Count(bodies), Count(contacts), Count(joints), Count(heldInBatches)});
  while (!held.empty()) Release(*held.back().body);
}

void IslandSolver::SolveBatches() {
  const bool big = batches.size() > 1 && contacts.size() + joints.size() >= kSharedWork;
  Workers* threads = big ? (workers ? workers : &Workers::Shared()) : nullptr;
  ShareBatches(threads ? threads->Threads() : 1);
  while (solvers.size() < lanes.size()) solvers.push_back(std::make_unique<btSequentialImpulseConstraintSolver>());
  const auto solveLane = [this](int lane) {
    for (const int batch : lanes[lane]) SolveBatch(batch, *solvers[lane]);
  };
  if (lanes.size() == 1) return solveLane(0);
  threads->ForEach(Count(lanes), solveLane);
}

// Each with a fresh seed, so that no batch depends on which solver had which before it.
void IslandSolver::SolveBatch(int batch, btSequentialImpulseConstraintSolver& solver) {
  const Batch from = batch > 0 ? batches[batch - 1] : Batch{}, to = batches[batch];
  for (int i = from.held; i < to.held; ++i) Fix(*heldInBatches[i].body);
  solver.setRandSeed(0);
  solver.solveGroup(bodies.data() + from.bodies, to.bodies - from.bodies, contacts.data() + from.contacts,
                    to.contacts - from.contacts, joints.data() + from.joints, to.joints - from.joints,
                    world->getSolverInfo(), nullptr, world->getDispatcher());
  for (int i = from.held; i < to.held; ++i) Restore(heldInBatches[i]);
}

// Bullet writes on every body that it solves, obstacles included, and a held sleeper is fixed for one batch and free
// for another: batches that share such a body form one group, which one thread solves in the order of gathering. The
// largest groups go first, each to the thread with the least work so far.
void IslandSolver::ShareBatches(int threads) {
  const int count = Count(batches);
  lanes.clear();
  if (threads == 1 || count == 1) {
    lanes.emplace_back(count);
    std::iota(lanes.front().begin(), lanes.front().end(), 0);
    return;
  }
  groups.resize(count);
  std::iota(groups.begin(), groups.end(), 0);
  for (int batch = 0; batch < count; ++batch) {
    const Batch from = batch > 0 ? batches[batch - 1] : Batch{}, to = batches[batch];
    for (int i = from.contacts; i < to.contacts; ++i) {
      Claim(*contacts[i]->getBody0(), batch);
      Claim(*contacts[i]->getBody1(), batch);
    }
    for (int i = from.joints; i < to.joints; ++i) {
      Claim(joints[i]->getRigidBodyA(), batch);
      Claim(joints[i]->getRigidBodyB(), batch);
    }
  }
  work.assign(count, 0);
  order.clear();
  for (int batch = 0; batch < count; ++batch) {
    const Batch from = batch > 0 ? batches[batch - 1] : Batch{}, to = batches[batch];
    work[GroupOf(batch)] += to.contacts - from.contacts + to.joints - from.joints;
    if (GroupOf(batch) == batch) order.push_back(batch);
  }
  std::ranges::stable_sort(order, std::ranges::greater(), [&](int group) { return work[group]; });
  lanes.resize(std::min<size_t>(threads, order.size()));
  laneWork.assign(lanes.size(), 0);
  laneOf.resize(count);
  for (const int group : order) {
    const auto lightest = std::ranges::min_element(laneWork);
    *lightest += work[group];
    laneOf[group] = static_cast<int>(lightest - laneWork.begin());
  }
  for (int batch = 0; batch < count; ++batch) lanes[laneOf[GroupOf(batch)]].push_back(batch);
}

// What has no mass and is not moved by the game is only read, by any number of batches at once: the ground, and the
// fixed body that Bullet gives a joint to the world, which is no body of ours.
void IslandSolver::Claim(const btCollisionObject& object, int batch) {
  const btRigidBody& rigid = *btRigidBody::upcast(&object);
  if (rigid.getInvMass() == 0 && !rigid.isKinematicObject()) return;
  SolverBody& body = *static_cast<SolverBody*>(const_cast<btRigidBody*>(&rigid));
  if (body.batchSolve != solves) {
    body.batchSolve = solves;
    body.batch = batch;
    return;
  }
  const int first = GroupOf(body.batch), second = GroupOf(batch);
  groups[std::max(first, second)] = std::min(first, second);
}

int IslandSolver::GroupOf(int batch) {
  while (groups[batch] != batch) batch = groups[batch] = groups[groups[batch]];
  return batch;
}

}  // namespace engine::physics
