// The unit that costs are quoted in: one step of 100 eleven-body ragdolls in bare Bullet.
#include <btBulletDynamicsCommon.h>

#include <deque>
#include <optional>

#include "benchmarks/budget.h"
#include "tests/support/dummy.h"

namespace budget {
namespace {

using engine::dummy::kLimbs;
using engine::dummy::Limb;

constexpr int kSteps = 250;

btTransform At(const btVector3& position) { return btTransform(btQuaternion::getIdentity(), position); }

class Ragdolls : public BareScene {
 public:
  explicit Ragdolls(std::optional<engine::Vec3> floorSize) {
    world.setGravity({0, -9.81, 0});
    if (floorSize) {
      box.emplace(btVector3(floorSize->x, floorSize->y, floorSize->z) / 2);
      world.addRigidBody(&bodies.emplace_back(0, nullptr, &*box));
      bodies.back().setWorldTransform(At({0, -floorSize->y / 2, 0}));
    } else {
      world.addRigidBody(&bodies.emplace_back(0, nullptr, &plane));
    }
    for (const Limb& limb : kLimbs) shapes.emplace_back(limb.radius, limb.length);
    for (int doll = 0; doll < 100; ++doll) AddDoll(btVector3(doll % 10 * 2, 2, doll / 10 * 2), doll);
  }

  void Step() override { world.stepSimulation(0.02, 0); }

 private:
  void AddDoll(const btVector3& feet, int doll) {
    const size_t first = bodies.size();
    for (size_t i = 0; i < kLimbs.size(); ++i) {
      const Limb& limb = kLimbs[i];
      btVector3 inertia;
      shapes[i].calculateLocalInertia(limb.mass, inertia);
      btRigidBody& body =
          bodies.emplace_back(limb.mass, nullptr, &shapes[i], inertia + btVector3(1, 1, 1) * 0.02 * limb.mass);
      const btVector3 centre = feet + btVector3(limb.x, limb.y, 0);
      body.setWorldTransform(At(centre));
      body.setLinearVelocity({0.3 * (doll % 3 - 1), 0, limb.y});
      body.setDamping(0.05, 0.85);
      body.setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(&body);
      if (limb.parent < 0) continue;
      btRigidBody& parent = bodies[first + limb.parent];
      const btVector3 parentCentre = parent.getWorldTransform().getOrigin();
      const btVector3 pivot = (centre + parentCentre) / 2;
      auto& joint = joints.emplace_back(parent, body, At(pivot - parentCentre), At(pivot - centre));
      joint.setAngularLowerLimit({-0.8, -0.4, -0.6});
      joint.setAngularUpperLimit({0.8, 0.4, 0.6});
      world.addConstraint(&joint, true);
    }
  }

  btStaticPlaneShape plane{{0, 1, 0}, 0};
  std::optional<btBoxShape> box;
  std::deque<btCapsuleShape> shapes;
  std::deque<btRigidBody> bodies;
  std::deque<btGeneric6DofSpring2Constraint> joints;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace

std::unique_ptr<BareScene> BareRagdolls(std::optional<engine::Vec3> floorSize) {
  return std::make_unique<Ragdolls>(floorSize);
}

double RawRagdollStepMilliseconds() {
  const std::unique_ptr<BareScene> scene = BareRagdolls();
  const auto run = [&] {
    for (int step = 0; step < kSteps; ++step) scene->Step();
  };
  return Milliseconds(run) / kSteps;
}

}  // namespace budget
