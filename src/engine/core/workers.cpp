/*
 * Splits a loop over a fixed set of threads. ForEach publishes the task and a new round number
 * under the mutex and wakes the threads; Serve runs its share and counts `busy` down, and ForEach
 * returns once that reaches 0. The task is held by pointer in a single slot, so shared loops must
 * run one at a time.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::atomic<int64_t> nanosecondsAsleep = 0;

constexpr std::chrono::microseconds kLongestSpin{2000};
constexpr int kSpinsBetweenLooks = 64;

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

int ThreadsWanted() {
  if (const char* told = std::getenv("TUMBLEYARD_THREADS")) {
    const std::string_view text(told);
    int threads = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
    // Text such as "4x" or "0" is passed over; a number that is taken is not held to kMostThreads.
    if (error == std::errc() && end == text.data() + text.size() && threads > 0) return threads;
  }
  // The count may be 0 when it is unknown, which the clamp turns into 1; 8 cores give 4.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, Workers::kMostThreads);
}

}  // namespace

Workers::Workers(int threadCount) {
  for (int thread = 1; thread < threadCount; ++thread) threads.emplace_back([this, thread] { Serve(thread); });
}

Workers::~Workers() {
  {
    // Under the lock, a thread cannot check the flag, miss the wake-up and then sleep.
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  started.notify_all();
  for (std::thread& thread : threads) thread.join();
}

Workers& Workers::Shared() {
  static Workers shared(ThreadsWanted());
  return shared;
}

void Workers::ForEach(int indexes, const std::function<void(int)>& work) {
  if (threads.empty() || indexes <= 1) return Share(0, indexes, work);
  {
    const std::scoped_lock lock(mutex);
    task = &work;
    count = indexes;
    busy = static_cast<int>(threads.size());
    ++round;
  }
  started.notify_all();
  Share(0, indexes, work);
  // The others are most often about to finish, and waiting on the spot keeps this thread on its core and its caches
  // warm for what follows.
  const auto giveUp = std::chrono::steady_clock::now() + kLongestSpin;
  while (busy.load() > 0 && std::chrono::steady_clock::now() < giveUp) {
    for (int i = 0; i < kSpinsBetweenLooks; ++i) Relax();
  }
  if (busy.load() > 0) {
    const auto asleep = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return busy == 0; });
    nanosecondsAsleep += (std::chrono::steady_clock::now() - asleep).count();
  }
  const std::scoped_lock lock(mutex);
  task = nullptr;
}

double Workers::SecondsAsleep() { return static_cast<double>(nanosecondsAsleep.load()) * 1e-9; }

void Workers::Serve(int thread) {
  uint64_t done = 0;
  std::unique_lock lock(mutex);
  while (true) {
    started.wait(lock, [&] { return stopping || round != done; });
    if (stopping) return;
    // No round can be missed, since ForEach waits for every thread before it starts another.
    done = round;
    const std::function<void(int)>& work = *task;
    const int indexes = count;
    lock.unlock();
    Share(thread, indexes, work);
    lock.lock();
    if (--busy == 0) finished.notify_one();
  }
}

void Workers::Share(int thread, int indexes, const std::function<void(int)>& work) const {
  // With 3 threads and 8 indexes, thread 1 runs 1, 4 and 7.
  for (int index = thread; index < indexes; index += Threads()) work(index);
}

}  // namespace engine
