#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/collider_state.h"

class btCompoundShape;
class btPersistentManifold;
struct btBroadphaseProxy;

namespace engine::physics {

// What the solver sees: a dynamic body with all its solid colliders, or a single collider as an obstacle.
class SolverBody : public btRigidBody {
 public:
  struct Part {
    ColliderState* collider;
    Pose pose;  // from the centre of mass
  };

  std::vector<btTypedConstraint*> joints;        // that are in the solver
  std::vector<btPersistentManifold*> manifolds;  // of the pairs that it is in
  std::vector<btBroadphaseProxy*> partners;      // the other sides of the pairs that it is in
  BodyState* owner = nullptr;                    // if it stands for a body
  // While it is put to rest, the list on which it puts itself when it wakes.
  std::vector<SolverBody*>* alarm = nullptr;
  // Its velocities averaged over the last few steps, by which a body that twitches in place is told from one that goes
  // somewhere.
  btVector3 steadyVelocity{0, 0, 0}, steadySpin{0, 0, 0};
  // While it sleeps: how deep in it, if at all, lay the first obstacle that was seen to move against it (negative).
  std::optional<btScalar> overlapAsleep;
  uint32_t islandSolve = 0;  // the latest solve that gave it its island tag
  uint32_t pairsSolve = 0;   // the latest solve that went through its pairs
  uint32_t heldSolve = 0;    // the latest solve that held it fixed while it slept
  uint32_t batchSolve = 0;   // the latest solve that gave it to a batch of islands
  int batch = 0;             // the first batch of that solve to reach it

  SolverBody();
  ~SolverBody() override;

  // Kept with the pieces of bodies and colliders, whether it stands alone for a collider or is part of a body.
  static void* operator new(std::size_t size) { return PieceStore::Shared().Take(size); }
  static void operator delete(void* piece, std::size_t size) { PieceStore::Shared().Free(piece, size); }

  static const SolverBody& Of(const btCollisionObject* object) { return *static_cast<const SolverBody*>(object); }

  bool IsInSolver() const { return getBroadphaseHandle() != nullptr; }
  const std::vector<Part>& Parts() const { return parts; }
  // Whom its contacts are told to: its body's object, or that of its one collider. Kept where the solver looks.
  SceneObject* Receiver() const { return static_cast<SceneObject*>(getUserPointer()); }
  // `child` is what a contact point says, and means nothing if there is only one part.
  ColliderState& ColliderAt(int child) const { return *parts[HasIndex(parts, child) ? child : 0].collider; }

  // Only while it is out of the solver.
  void Assemble(std::vector<Part> parts);
  // A body of one part holds that part's surface itself, where contacts find it at hand; one of several parts reads
  // the surfaces of its colliders.
  void NoteSurface(const ColliderState& collider);
  // False if it has to be assembled again for that.
  bool MovePart(int index, const Pose& pose);
  void SetRole(Role role);
  void Wake() {
    forceActivationState(ACTIVE_TAG);
    setDeactivationTime(0);
    Stir();
  }
  // Tells whoever put it to rest that it is awake.
  void Stir() {
    if (alarm) std::exchange(alarm, nullptr)->push_back(this);
  }

 private:
  std::vector<Part> parts;
  // A lone collider's is shared with the others of its form and names none; a compound's parts name their colliders.
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
};

}  // namespace engine::physics
