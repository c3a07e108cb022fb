#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads, started once, that share out a loop with the thread that runs it. The game runs on one thread; only
// work that touches nothing but what its own index owns is handed out here, and the loop returns when all of it is
// done. The same count always splits the same way.
class Workers {
 public:
  // Counting the calling thread, so that one starts no thread at all.
  explicit Workers(int threads);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // The engine's, started when first asked for: a thread a core but one, up to `kMostThreads`, or as many as the
  // environment variable TUMBLEYARD_THREADS says.
  static Workers& Shared();
  // More gain little: in a big fight, the batches that meet the same figure go to one thread.
  static constexpr int kMostThreads = 4;

  int Threads() const { return static_cast<int>(threads.size()) + 1; }
  // Runs `task(index)` for every index below `count`. Thread t takes t, t + Threads(), and so on; the calling thread
  // is thread 0. The task must not throw.
  void ForEach(int count, const std::function<void(int index)>& task);
  // How many loops it has shared out among its threads.
  uint64_t Rounds() const { return round; }
  // How long, in all, the threads that share out loops have slept while they waited for the others to finish. A clock
  // of a thread's own work leaves that out; the wait on the spot before it is work.
  static double SecondsAsleep();

 private:
  void Serve(int thread);
  void Share(int thread, int count, const std::function<void(int)>& task) const;

  std::mutex mutex;
  std::condition_variable started, finished;
  const std::function<void(int)>* task = nullptr;
  int count = 0;
  uint64_t round = 0;         // of ForEach, so that a thread takes each once
  std::atomic<int> busy = 0;  // threads that have not yet finished this round
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace engine
