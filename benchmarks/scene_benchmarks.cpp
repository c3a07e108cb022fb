#include "benchmarks/budget.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr int kMany = 10'000;
constexpr int kFrames = 1000;

class Counter : public Component {
  void EachFrame() override { ++frames; }

  int frames = 0;
};

class Idle : public Component {};

struct Callee {
  virtual ~Callee() = default;
  virtual void Call() = 0;
};

// Two kinds, or the compiler would see through the virtual call.
template <int kStep>
struct BareCounter : Callee {
  void Call() override { frames += kStep; }

  int frames = 0;
};

double BareLoopMilliseconds() {
  std::vector<std::unique_ptr<Callee>> callees;
  callees.push_back(std::make_unique<BareCounter<2>>());
  while (callees.size() < kMany) callees.push_back(std::make_unique<BareCounter<1>>());
  benchmark::DoNotOptimize(callees);
  return budget::Milliseconds([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      for (const auto& callee : callees) callee->Call();
    }
  });
}

template <class T>
double FramesMilliseconds() {
  World world;
  for (int i = 0; i < kMany; ++i) SceneObject::Create("Object").Add<T>();
  for (int frame = 0; frame < 5; ++frame) world.RunFrame(budget::kFrame);
  return budget::Milliseconds([&] {
    for (int frame = 0; frame < kFrames; ++frame) world.RunFrame(budget::kFrame);
  });
}

// The best of several rounds, so that growing the heap is not what is measured.
double MakeAndDestroyMilliseconds(int count) {
  World world;
  double best = kInfinity;
  for (int round = 0; round < 30; ++round) {
    best = std::min(best, budget::Milliseconds([&] {
                      for (int i = 0; i < count; ++i) SceneObject::Create("Object").Add<Counter>().Object().Destroy();
                      world.RunFrame(budget::kFrame);
                    }));
  }
  return best;
}

BUDGET("Scene/components", state) {
  const double bare = BareLoopMilliseconds();
  budget::Report(state, "10,000 components, against bare virtual calls", FramesMilliseconds<Counter>() / bare, 3,
                 "times");
  budget::Report(state, "10,000 components that override nothing, likewise", FramesMilliseconds<Idle>() / bare, 0.05,
                 "times");
}

BUDGET("Scene/lifetime", state) {
  const double ratio = MakeAndDestroyMilliseconds(kMany) / MakeAndDestroyMilliseconds(kMany / 10);
  budget::Report(state, "making and destroying 10,000 objects, against 1,000", ratio, 12, "times");
}

}  // namespace
}  // namespace engine
