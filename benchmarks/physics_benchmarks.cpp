/*
 * Weighs the engine's physics in two ways. For awake boxes and ragdolls, ReportOverhead steps a
 * bare Bullet scene and an EngineScene of the same layout in turn, and reports the ratio of their
 * times. For sleeping boxes, a walking crowd and rays cast through it, the cost is quoted in
 * yardsticks instead. The bare and engine scenes have to stay alike in floor, placement and step
 * length, or the ratio stops measuring the engine's overhead.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "benchmarks/budget.h"
#include "engine/animation/animator.h"
#include "engine/core/workers.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "tests/support/dummy.h"

namespace engine {
namespace {

constexpr int kBoxes = 1000;
// A multiple of the ten steps that ReportOverhead takes in a turn, so that its loop runs exactly
// this many and its division by this number is right.
constexpr int kSteps = 250;
constexpr double kStep = clocks::kUsualStep;
constexpr double kMaxOverhead = 1.15;
constexpr Vec3 kFloorSize{400, 2, 400};

// Stacks of four, a little apart.
Vec3 BoxPlace(int box) { return Vec3(box / 4 % 16 * 1.5f, 0.6f + box % 4 * 1.1f, box / 64 * 1.5f); }

class Boxes : public budget::BareScene {
 public:
  Boxes() {
    world.setGravity({0, -9.81, 0});
    Add(floor, 0, kDown);
    // Box 70 lands at (1.5, 2.8, 1.5): second stack of the second row, third from the ground.
    // Cubes of side 1 placed 1.1 apart start with gaps of 0.1, so nothing overlaps at the outset.
    for (int box = 0; box < kBoxes; ++box) Add(cube, 1, BoxPlace(box));
  }

  // With no substeps allowed, Bullet advances by exactly the time given, in one step, and does not
  // accumulate or interpolate.
  void Step() override { world.stepSimulation(kStep, 0); }

 private:
  void Add(btCollisionShape& shape, btScalar mass, Vec3 place) {
    // A unit cube has an inertia of mass / 6 about each axis. The floor's mass of 0 makes it
    // static, with no inertia either.
    btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, btVector3(1, 1, 1) * mass / 6);
    body.getWorldTransform().setOrigin({place.x, place.y, place.z});
    // Bullet would otherwise put resting boxes to sleep and make the bare side cheaper than the
    // engine's, whose bodies are woken before each step.
    if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body);
  }

  btBoxShape floor{btVector3(kFloorSize.x, kFloorSize.y, kFloorSize.z) / 2}, cube{{0.5, 0.5, 0.5}};
  // The world keeps pointers to the bodies, and a deque does not move its elements when it grows
  // at the end; a vector would.
  std::deque<btRigidBody> bodies;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared last and so destroyed first, while the bodies, solver and broadphase it points to
  // still exist.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

std::unique_ptr<budget::BareScene> BareBoxes() { return std::make_unique<Boxes>(); }

double RawBoxStepMilliseconds() {
  const std::unique_ptr<budget::BareScene> scene = BareBoxes();
  const auto run = [&] {
    for (int step = 0; step < kSteps; ++step) scene->Step();
  };
  // Building the scene stays outside the timing.
  return budget::Milliseconds(run) / kSteps;
}

void AddFloor() { SceneObject::Create("Floor").Add<BoxCollider>(kFloorSize, kDown); }

void AddBoxes() {
  for (int box = 0; box < kBoxes; ++box) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(BoxPlace(box));
    object.Add<BoxCollider>();
    object.Add<Body>();
  }
}

void AddRagdolls() {
  SceneObject& ragdoll = Prototype("Ragdoll", [](SceneObject& root) { dummy::AddLimbs(root, false); });
  for (int doll = 0; doll < 100; ++doll) {
    const Vec3 feet(doll % 10 * 2, 2, doll / 10 * 2);
    for (const Ref<Body> limb : Instantiate(ragdoll, {feet})->GetAllInChildren<Body>()) {
      // Sideways speed is -0.3, 0 or 0.3 depending on the doll; forward speed equals the limb's
      // height above the feet, so the head moves fastest and the doll topples over.
      limb->SetVelocity({0.3f * (doll % 3 - 1), 0, limb->Position().y - feet.y});
    }
  }
}

// The same scene in the engine, with everything kept awake. Bare Bullet solves on one thread, and so does the engine
// here: the row weighs what the engine adds to Bullet's work, not how many cores share it.
class EngineScene {
 public:
  explicit EngineScene(void (*populate)()) {
    physics::Simulation::Current().registry.solver.ShareOut(oneThread);
    AddFloor();
    populate();
    bodies = FindAll<Body>();
    // One frame runs here, so that the first frame after populating is not among the timed ones.
    world.RunFrame(kStep);
  }

  double StepMilliseconds() {
    // Waking is left out of the timing, as the bare scene has no such work to do.
    for (const Ref<Body> body : bodies) body->Wake();
    return budget::Milliseconds([&] { world.RunFrame(kStep); });
  }

 private:
  // Declared before the world and so destroyed after it, since the solver is given this pool.
  Workers oneThread{1};
  World world;
  Refs<Body> bodies;
};

// Both scenes step in turn, a few steps at a time, so that a busy spell weighs on both alike. Each round has fresh
// scenes, and the median round decides.
void ReportOverhead(benchmark::State& state, const std::string& what, std::unique_ptr<budget::BareScene> (*bare)(),
                    void (*populate)()) {
  constexpr int kRounds = 5, kStepsInTurn = 10;
  std::vector<double> ratios, steps;
  for (int round = 0; round < kRounds; ++round) {
    const std::unique_ptr<budget::BareScene> raw = bare();
    EngineScene ours(populate);
    double rawTotal = 0, oursTotal = 0;
    for (int step = 0; step < kSteps; step += kStepsInTurn) {
      rawTotal += budget::Milliseconds([&] {
        for (int i = 0; i < kStepsInTurn; ++i) raw->Step();
      });
      // Each step is timed by itself, because the waking between steps must not count.
      for (int i = 0; i < kStepsInTurn; ++i) oursTotal += ours.StepMilliseconds();
    }
    ratios.push_back(oursTotal / rawTotal);
    steps.push_back(oursTotal / kSteps);
  }
  std::ranges::sort(ratios);
  std::ranges::sort(steps);
  // Index 2 of five. Ratios and step times are sorted separately, so the two medians may come from
  // different rounds.
  state.counters["ms a step"] = steps[kRounds / 2];
  budget::Report(state, what, ratios[kRounds / 2], kMaxOverhead, "x Bullet");
}

// Gives a counter only and calls no Report, so it has no limit and no row in the table.
BUDGET("Boxes/raw", state) { state.counters["ms a step"] = RawBoxStepMilliseconds(); }

BUDGET("Boxes/engine", state) { ReportOverhead(state, "1,000 awake boxes, a step", BareBoxes, AddBoxes); }

BUDGET("Ragdolls/raw", state) { state.counters["ms a step"] = budget::RawRagdollStepMilliseconds(); }

// On the engine's floor: a capsule meets a plane far more cheaply than a box, and the row weighs the engine, not the
// floor.
std::unique_ptr<budget::BareScene> BareRagdollsOnTheFloor() { return budget::BareRagdolls(kFloorSize); }

BUDGET("Ragdolls/engine", state) { ReportOverhead(state, "100 ragdolls, a step", BareRagdollsOnTheFloor, AddRagdolls); }

BUDGET("Boxes/asleep", state) {
  World world;
  AddFloor();
  AddBoxes();
  // Five simulated seconds, not reported, for the stacks to settle and fall asleep.
  budget::TimeFrames(world, 300);
  budget::Report(state, "1,000 sleeping bodies, a frame", budget::TimeFrames(world, 300).mean, 0.1);
}

// Walks in a wide circle, feeling for its neighbours and for the ground.
class Stroller : public Component {
  // At 20 degrees and 3 m a second, a full turn takes 18 s and the circle has a radius of about
  // 8.6 m. The ray starts 1 m above the figure's origin and reaches 1 m below it.
  void EachFrame() override {
    Object().TurnLocally(Euler(0, 20 * clocks::Delta(), 0));
    Object().MoveLocally(kForward * 3.f * clocks::Delta());
    benchmark::DoNotOptimize(physics::CastRay({Position() + kUp, kDown}, 2, {LayerMask::Of(kDefaultLayer)}));
  }
  void WhileOverlapping(Collider& other) override { benchmark::DoNotOptimize(&other); }
};

Asset<AnimatorGraph> WalkCycle() {
  AnimationClip walk{.name = "Walk", .loops = true};
  for (const dummy::Limb& limb : dummy::kLimbs) {
    // Limbs left and right of the middle swing in opposite directions by 30 degrees, those in the
    // middle by 4. The first and last keys are equal, so the loop has no jump.
    const Vec3 swing(limb.x == 0 ? 4 : std::copysign(30, limb.x), 0, 0);
    walk.Turn(limb.name, {{0, swing}, {0.5f, -swing}, {1, swing}});
  }
  return MakeAsset(AnimatorGraph{.layers = {{.states = {{.name = "Walk", .clip = MakeAsset(walk)}}}}});
}

void AddCrowd() {
  constexpr int kFigureLayer = 13, kLimbLayer = 19;
  physics::SetLayersCollide(kFigureLayer, kLimbLayer, false);
  SceneObject& figure = Prototype("Figure", [graph = WalkCycle()](SceneObject& root) {
    dummy::AddLimbs(root, true);
    // The order matters: this puts the whole tree on the limb layer, and only afterwards does the
    // root go back to the figure layer. Otherwise its capsule would end up among the limbs.
    root.SetLayerOfTree(kLimbLayer);
    root.Child(0)->Add<SphereCollider>(0.3f).SetTrigger();
    root.SetLayer(kFigureLayer);
    root.Add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f);
    root.Add<Body>(BodySettings{.kinematic = true});
    // At the start the nearest capsule surface is 2 - 0.35 = 1.65 m away, just beyond this reach
    // of 1.5 m; overlaps with other capsules come about as the figures walk.
    root.AddChild("Reach", kUp).Add<SphereCollider>(1.5f).SetTrigger().Object().SetLayer(kFigureLayer);
    root.Add<Animator>(graph);
    root.Add<Stroller>();
  });
  // Twenty to a row, in fifteen rows. Since 37 and 360 share no factor, the 300 headings all
  // differ.
  for (int i = 0; i < 300; ++i) Instantiate(figure, {Vec3(i % 20 * 2, 0, i / 20 * 2), Euler(0, i * 37.f, 0)});
}

BUDGET("Crowd/walking", state) {
  World world;
  AddFloor();
  AddCrowd();
  budget::Report(state, "300 walking figures of 11 limbs, a frame", budget::TimeFrames(world, 600).mean, 1);
}

BUDGET("Crowd/rays", state) {
  World world;
  AddFloor();
  AddCrowd();
  // A second of walking breaks up the starting grid; no frame runs during the rays, so they meet a
  // crowd that stands still.
  budget::TimeFrames(world, 60);
  constexpr int kRounds = 100;
  const double milliseconds = budget::Milliseconds([] {
    for (int ray = 0; ray < 1000 * kRounds; ++ray) {
      // Origins cover the crowd's starting area, at heights from 0.2 to 2 m. The pitch of 5
      // degrees lowers a ray by about 0.7 m over its 8 m.
      const Vec3 from(ray % 41, 0.2f + ray % 7 * 0.3f, ray % 31);
      benchmark::DoNotOptimize(physics::CastRay({from, Euler(5, ray * 7.f, 0) * kForward}, 8));
    }
  });
  // The loop casts 100,000 rays, so dividing by kRounds gives the cost of 1,000.
  budget::Report(state, "1,000 rays of 8 m through that crowd",
                 milliseconds / kRounds / budget::YardstickMilliseconds(), 0.75);
}

}  // namespace
}  // namespace engine
