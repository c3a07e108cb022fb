#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

// Costs are quoted in yardsticks (Y): the time of one step of 100 ragdolls in bare Bullet, measured in the same run.
// All times are this thread's CPU time, so that a busy machine matters little.
namespace budget {

inline constexpr double kFrame = 1.0 / 60;

double YardstickMilliseconds();

// A scene in bare Bullet, such as the engine's own rows are weighed against.
class BareScene {
 public:
  virtual ~BareScene() = default;
  virtual void Step() = 0;  // of 0.02 s
};
// The scene of the yardstick, on a plane; or on a box of that size whose top is at height 0, as the engine's rows are.
std::unique_ptr<BareScene> BareRagdolls(std::optional<engine::Vec3> floorSize = {});
double RawRagdollStepMilliseconds();

double Milliseconds(const std::function<void()>& work);

// Runs and times that many frames, in ms, in the order run; `beforeEach` is not timed.
std::vector<double> FrameMilliseconds(engine::World& world, int frames, const std::function<void()>& beforeEach = {});

struct FrameCost {
  double mean, p99;            // Y
  std::vector<double> frames;  // Y, cheapest first
};
// The same frames, in yardsticks.
FrameCost TimeFrames(engine::World& world, int frames, const std::function<void()>& beforeEach = {});

// Shows the figure beside the benchmark, and gives it a row in the closing table of budgets.
void Report(benchmark::State& state, const std::string& what, double measured, double limit,
            const std::string& unit = "Y");
bool Register(const char* name, void (*body)(benchmark::State&));
// Whether every figure is within its limit.
bool PrintTable();

}  // namespace budget

// A benchmark whose body runs once, does its own timing and calls Report:
//   BUDGET("Fight/100", state) { ...; budget::Report(state, "a fight of 100, a frame", cost.mean, 1); }
#define BUDGET(name, state) BUDGET_AT(name, state, __LINE__)
#define BUDGET_AT(name, state, line) BUDGET_NAMED(name, state, line)
#define BUDGET_NAMED(name, state, line)                                       \
  static void Budget##line(benchmark::State&);                                \
  static const bool kRegistered##line = budget::Register(name, Budget##line); \
  static void Budget##line(benchmark::State& state)
