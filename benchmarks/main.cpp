/*
 * Runs the registered benchmarks, then prints the table; exits with 0 within limits, 1 over, 2 for
 * unknown arguments.
 */
#include "benchmarks/budget.h"
#include "engine/platform/large_pages.h"

int main(int argc, char** argv) {
  engine::PreferLargePages(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  budget::YardstickMilliseconds();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return budget::PrintTable() ? 0 : 1;
}
