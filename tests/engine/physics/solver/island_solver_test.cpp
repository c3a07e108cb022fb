/*
 * Runs one crowded scene with different numbers of worker threads and requires the final state of
 * all bodies to match bit for bit. RunHeap builds a fresh world each time, so the runs differ in
 * nothing but the workers, and StateOf flattens the result into integers that can be compared
 * exactly.
 */
#include <bit>

#include "engine/core/workers.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/find.h"
#include "tests/engine/physics/physics_test.h"
#include "tests/support/dummy.h"

namespace engine {
namespace {

using Bits = std::vector<uint64_t>;

// Every body's place, turn and velocities, to the bit.
Bits StateOf(const Refs<Body>& bodies) {
  Bits bits;
  for (const Ref<Body> body : bodies) {
    const btRigidBody& rigid = body->State().rigid;
    const btQuaternion turn = rigid.getWorldTransform().getRotation();
    for (const btVector3& vector : {rigid.getWorldTransform().getOrigin(), rigid.getLinearVelocity(),
                                    rigid.getAngularVelocity(), btVector3(turn.x(), turn.y(), turn.z())}) {
      // The cast to 64 bits compiles only if Bullet's scalars are doubles. Comparing bits also
      // tells 0 from -0, which == on the numbers would not. A body adds 13 values: four vectors of
      // three, and w.
      for (int axis = 0; axis < 3; ++axis) bits.push_back(std::bit_cast<uint64_t>(vector[axis]));
    }
    bits.push_back(std::bit_cast<uint64_t>(turn.w()));
  }
  return bits;
}

// A heap of figures and crates that a kinematic paddle sweeps through, beside crates that fall asleep and bear light
// crates dropped on them until heavy ones are pushed into them.
Bits RunHeap(Workers& workers) {
  // The same argument each time makes the random places repeat; without that, the runs could not
  // be compared.
  World world(11);
  Floor();
  SceneObject& figure = Prototype("Figure", [](SceneObject& root) { dummy::AddLimbs(root, false); });
  for (int i = 0; i < 12; ++i) Instantiate(figure, {Random().InSphere() * 2.f + kUp * (1.f + i)});
  for (int i = 0; i < 30; ++i) Crate(Random().InSphere() * 2.f + kUp * (1.f + i * 0.5f));
  Body& paddle = Crate({-4, 0.5f, -3}, {.kinematic = true}, Vec3(0.5f, 1, 4));
  constexpr std::array kSleepers{-6.f, -2.f, 2.f, 6.f};  // x
  Refs<Body> pushers;
  for (const float x : kSleepers) {
    Crate({x, 0.5f, 8}, {.mass = 20}, Vec3(2, 1, 2));
    pushers.push_back(Crate({x, 0.5f, 11}, {.mass = 100}));
  }
  // The workers belong to the caller and must outlast the world, which ends with this function.
  physics::Simulation::Current().registry.solver.ShareOut(workers);
  for (int frame = 0; frame < 240; ++frame) {
    // 0.04 m a frame for 240 frames carries the paddle 9.6 m, from x = -4 to 5.6, right through
    // the heap.
    paddle.MoveTo(paddle.SolverPose().position + Vec3(0.04f, 0, 0));
    for (const float x : kSleepers) {
      // The first crates drop at frame 96. frame % 3 shifts them by -0.3, 0 or 0.3 m, so they do
      // not all land on one spot.
      if (frame >= 90 && frame % 8 == 0) Crate({x + frame % 3 * 0.3f - 0.3f, 1.6f, 8}, {.mass = 0.5f}, Vec3(0.4f));
    }
    if (frame == 150) {
      for (const Ref<Body> pusher : pushers) pusher->SetVelocity({0, 0, -4});
    }
    world.RunFrame(1.0 / 60);
  }
  return StateOf(FindAll<Body>());
}

TEST(IslandSolverTest, TheOutcomeDoesNotDependOnTheNumberOfThreads) {
  Workers one(1);
  const Bits alone = RunHeap(one);
  for (const int threads : {2, 4, 8}) {
    Workers shared(threads);
    EXPECT_EQ(RunHeap(shared), alone) << threads << " threads";
    // Shows that the workers were really put to use; otherwise equal results would prove nothing
    // about threads.
    EXPECT_GT(shared.Rounds(), 0u) << threads << " threads";
  }
}

}  // namespace
}  // namespace engine
