/*
 * Times work on the calling thread, turns frame costs into yardsticks and judges them against
 * limits. Register hooks a benchmark body into the library; the body times its frames and hands
 * its figures to Report, which appends them to one list in memory. PrintTable reads that list
 * after the benchmarks have run, and its result tells whether the figures kept within their
 * limits.
 */
#include "benchmarks/budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <numeric>
#include <vector>

#include "engine/core/workers.h"

namespace budget {
namespace {

struct Row {
  std::string what;
  double measured, limit;
  std::string unit;
};

std::vector<Row> rows;

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double YardstickMilliseconds() {
  // Measured on the first call and kept for the rest of the run. It is the middle one of five, so
  // two slow runs cannot set it.
  static const double median = [] {
    std::array<double, 5> runs{};
    for (double& run : runs) run = RawRagdollStepMilliseconds();
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
  }();
  return median;
}

// The game thread's own work, and its sleep while other threads finish their share of a step: the frame takes both.
double Milliseconds(const std::function<void()>& work) {
  const double start = ThreadMilliseconds() + engine::Workers::SecondsAsleep() * 1e3;
  work();
  return ThreadMilliseconds() + engine::Workers::SecondsAsleep() * 1e3 - start;
}

std::vector<double> FrameMilliseconds(engine::World& world, int frames, const std::function<void()>& beforeEach) {
  std::vector<double> costs(frames);
  for (double& cost : costs) {
    if (beforeEach) beforeEach();
    cost = Milliseconds([&] { world.RunFrame(kFrame); });
  }
  return costs;
}

FrameCost TimeFrames(engine::World& world, int frames, const std::function<void()>& beforeEach) {
  std::vector<double> costs = FrameMilliseconds(world, frames, beforeEach);
  const double yardstick = YardstickMilliseconds();
  for (double& cost : costs) cost /= yardstick;
  std::ranges::sort(costs);
  // The index rounds down: 300 frames give 299 * 99 / 100 = 296, which leaves three dearer frames
  // above it. At least one frame is needed, or there is nothing to pick.
  const double mean = std::reduce(costs.begin(), costs.end()) / frames, p99 = costs[(frames - 1) * 99 / 100];
  return {mean, p99, std::move(costs)};
}

void Report(benchmark::State& state, const std::string& what, double measured, double limit, const std::string& unit) {
  state.counters[what] = measured;
  rows.push_back({what, measured, limit, unit});
}

bool Register(const char* name, void (*body)(benchmark::State&)) {
  const auto run = [body](benchmark::State& state) {
    for (auto _ : state) body(state);
  };
  // One iteration, because another pass over the body would add its rows to the table again.
  return benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
}

bool PrintTable() {
  fmt::print("\n1 Y = {:.2f} ms\n\n| {:<64} | {:>9} | {:>9} | {:<10} |\n|---|--:|--:|---|\n", YardstickMilliseconds(),
             "Budget", "Measured", "Limit", "Unit");
  for (const Row& row : rows) {
    // The verdict uses the unrounded figure: 0.504 against 0.5 prints as 0.50 and is still marked
    // over, while a figure equal to its limit passes.
    fmt::print("| {:<64} | {:>9.{}f} | {:>9g} | {:<10} |{}\n", row.what, row.measured, row.measured < 100 ? 2 : 0,
               row.limit, row.unit, row.measured <= row.limit ? "" : " over");
  }
  return std::ranges::all_of(rows, [](const Row& row) { return row.measured <= row.limit; });
}

}  // namespace budget
