#pragma once

#include <optional>
#include <utility>

namespace engine {

class RunLocalBase {
 public:
  // Forgets every value, the latest first. The world calls it when it begins and ends.
  static void ResetAll();

 protected:
  ~RunLocalBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;

  static RunLocalBase* latest;
  RunLocalBase* earlier = nullptr;
};

// A static that lives for one run: it is made on first use and forgotten with the world, so that tests and restarts
// never leak into each other. `static inline RunLocal<Signal<int>> OnScore;` then `OnScore->Raise(3)`.
// A starting value other than T's default goes in a struct's member initialiser.
template <class T>
class RunLocal final : RunLocalBase {
 public:
  T& operator*() {
    if (!value) [[unlikely]] {
      value.emplace();
      Enlist();
    }
    return *value;
  }
  T* operator->() { return &**this; }

 private:
  void Reset() override { value.reset(); }

  std::optional<T> value;
};

}  // namespace engine
