/*
 * Checks that ForEach deals indices out by their remainder on the thread count, runs each exactly
 * once before it returns, and uses the calling thread as number 0.
 */
#include "engine/core/workers.h"

#include <gtest/gtest.h>

#include <atomic>

namespace engine {
namespace {

TEST(WorkersTest, EachIndexRunsOnceOnTheThreadThatItsNumberGivesIt) {
  for (const int threads : {1, 3}) {
    Workers workers(threads);
    for (const int count : {0, 1, 2, 7, 100}) {
      std::vector<std::atomic<int>> runs(count);
      std::vector<std::thread::id> ranOn(count);
      workers.ForEach(count, [&](int index) {
        ++runs[index];
        ranOn[index] = std::this_thread::get_id();
      });
      for (int index = 0; index < count; ++index) {
        EXPECT_EQ(runs[index], 1) << index << " of " << count << " on " << threads;
        // On three threads, index 7 must run where index 1 did, since 7 % 3 = 1.
        EXPECT_EQ(ranOn[index], ranOn[index % threads]) << index << " of " << count << " on " << threads;
      }
      if (count > 0) {
        EXPECT_EQ(ranOn[0], std::this_thread::get_id());
      }
      if (count > 1 && threads > 1) {
        EXPECT_NE(ranOn[1], std::this_thread::get_id());
      }
    }
  }
}

}  // namespace
}  // namespace engine
