#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct RunningRoutine;

// What a routine can wait for; see the functions below.
struct Wait {
  enum class Kind { Frame, Step, EndOfFrame, Seconds, RealSeconds };

  Kind kind;
  float seconds = 0;
};

constexpr Wait NextFrame() { return {Wait::Kind::Frame}; }
constexpr Wait NextStep() { return {Wait::Kind::Step}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Both wait at least until the next frame.
constexpr Wait Seconds(float scaledSeconds) { return {Wait::Kind::Seconds, scaledSeconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

// A started routine. An empty or finished one is harmless to stop.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  // One that is stopped while it runs goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningRoutine> routine;
};

// A coroutine that a component starts with Component::Start. It can `co_await` a Wait, Until(condition), another
// Routine (which then runs as part of it) or a RoutineHandle. Take parameters by value, and never write one as a
// lambda with captures. g++ 12 miscompiles temporaries that own something inside `co_await`: name them first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// Goes on at once if the condition holds, and otherwise tests it once a frame.
template <class Condition>
Routine Until(Condition condition) {
  while (!condition()) co_await NextFrame();
}

struct Routine::promise_type {
  struct Suspension : std::suspend_always {
    void await_suspend(Frame frame) const;
    Wait wait;
  };
  struct Call : std::suspend_always {
    Frame await_suspend(Frame caller) const;
    void await_resume() const;
    Frame callee;
  };
  struct Return : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  Return final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  Suspension await_transform(Wait wait) { return {{}, wait}; }
  Call await_transform(Routine routine);
  Call await_transform(const RoutineHandle& other);

  RunningRoutine* running = nullptr;
  Frame caller;
  std::unique_ptr<Routine> callee;
  std::exception_ptr failure;
};

// The world's and the component's side.
namespace routines {

// Runs it up to its first wait. It ends once `ownerEpoch`, a field of the owner, changes.
RoutineHandle Start(Routine routine, const Entity& owner, const uint32_t& ownerEpoch);
void ResumeAfterStep();
void ResumeInFrame();
void ResumeAtEndOfFrame();
void StopAll();

}  // namespace routines

}  // namespace engine
