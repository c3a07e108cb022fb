/*
 * Runs coroutines on behalf of owners, in turns that the world gives out. Start runs a routine to
 * its first wait and puts it on the waiting list, and the Resume functions continue those whose
 * wait is over. When a routine awaits another, `innermost` moves down to the callee and comes back
 * when that ends, so one record serves the whole chain. The list owns the records; handles just
 * watch them.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/run_local.h"

namespace engine {

// A started routine with the chain of routines that it is waiting in.
struct RunningRoutine {
  Routine root;
  Handle owner;
  const uint32_t* ownerEpoch;
  // Read through the member above, as `innermost` is from `root`, so the order of these members
  // matters.
  uint32_t epoch = *ownerEpoch;
  Routine::Frame innermost = root.frame;
  bool stopped = false;

  Wait::Kind waitsFor = Wait::Kind::Frame;
  int64_t waitingSince = 0;  // a frame
  double dueAt = 0;

  static Routine::Frame FrameOf(const Routine& routine) { return routine.frame; }

  // The owner is tested before its epoch is read, because the pointer leads into the owner.
  bool HasEnded() const { return stopped || !Entity::Resolve(owner) || *ownerEpoch != epoch; }

  void BeginWait(Wait wait) {
    // Sums of frame times fall a hair short of the round figure that they should reach.
    constexpr double kSlack = 1e-6;
    waitsFor = wait.kind;
    waitingSince = clocks::Frame();
    // Seconds(0.5) begun at 10 is due at 10.499999. The other kinds get a time too, but it is not
    // looked at.
    dueAt = (wait.kind == Wait::Kind::RealSeconds ? clocks::PreciseRealNow() : clocks::PreciseNow()) + wait.seconds -
            kSlack;
  }

  bool IsDueInFrame() const {
    // Keeps even Seconds(0) from going on in the frame in which it began.
    if (waitingSince == clocks::Frame()) return false;
    return waitsFor == Wait::Kind::Frame || (waitsFor == Wait::Kind::Seconds && clocks::PreciseNow() >= dueAt) ||
           (waitsFor == Wait::Kind::RealSeconds && clocks::PreciseRealNow() >= dueAt);
  }

  void Resume() {
    // The promise of the root has no link to this record before its first run, and a wait inside
    // it needs one.
    innermost.promise().running = this;
    innermost.resume();
    if (!root.frame.done()) return;
    stopped = true;
    if (const std::exception_ptr failure = root.frame.promise().failure) {
      // The owner may have been destroyed by its own routine; the failure is then logged without
      // its name.
      Guarded(Entity::Resolve(owner), [&] { std::rethrow_exception(failure); });
    }
  }
};

namespace {

RunLocal<std::vector<std::shared_ptr<RunningRoutine>>> waiting;

template <class IsDue>
void ResumeThose(IsDue isDue) {
  // Routines that are started meanwhile join the end of the list, and have had their turn.
  for (size_t i = 0, count = waiting->size(); i < count; ++i) {
    // Refers to the record, not to the list's pointer to it, which moves if a routine started
    // meanwhile makes the list grow.
    RunningRoutine& routine = *(*waiting)[i];
    if (isDue(routine) && !routine.HasEnded()) routine.Resume();
  }
}

// Ends however the other one ended. Its failure is not passed on, unlike that of an awaited
// Routine.
Routine Join(RoutineHandle other) {
  while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && !running->HasEnded();
}

void RoutineHandle::Stop() {
  // Sets a mark only. The frame and its locals live on until the list drops the record.
  if (const auto running = routine.lock()) running->stopped = true;
}

void Routine::promise_type::Suspension::await_suspend(Frame frame) const { frame.promise().running->BeginWait(wait); }

Routine::promise_type::Call Routine::promise_type::await_transform(Routine routine) {
  // Kept in the caller's promise so that the callee's frame outlives its end, when await_resume
  // still has to read its failure.
  callee = std::make_unique<Routine>(std::move(routine));
  return {{}, RunningRoutine::FrameOf(*callee)};
}

Routine::promise_type::Call Routine::promise_type::await_transform(const RoutineHandle& other) {
  return await_transform(Join(other));
}

Routine::Frame Routine::promise_type::Call::await_suspend(Frame caller) const {
  callee.promise().caller = caller;
  callee.promise().running = caller.promise().running;
  // Returning the callee's frame runs it at once, in the same turn.
  return caller.promise().running->innermost = callee;
}

void Routine::promise_type::Call::await_resume() const {
  // Throws at the caller's co_await, where it can be caught; uncaught, it climbs on to the root.
  if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // The root has no caller, so control goes back to Resume, which sees that the root is done.
  if (!promise.caller) return std::noop_coroutine();
  return promise.running->innermost = promise.caller;
}

namespace routines {

RoutineHandle Start(Routine routine, const Entity& owner, const uint32_t& ownerEpoch) {
  const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner.Identity(), &ownerEpoch);
  running->Resume();
  // A routine that ended without waiting is not listed, and its handle is empty as soon as this
  // returns.
  if (!running->HasEnded()) waiting->push_back(running);
  return RoutineHandle(running);
}

void ResumeAfterStep() {
  // The frame is not compared here, so a routine can go through several steps within one frame.
  ResumeThose([](const RunningRoutine& routine) { return routine.waitsFor == Wait::Kind::Step; });
}

void ResumeInFrame() {
  ResumeThose([](const RunningRoutine& routine) { return routine.IsDueInFrame(); });
}

void ResumeAtEndOfFrame() {
  ResumeThose([](const RunningRoutine& routine) { return routine.waitsFor == Wait::Kind::EndOfFrame; });
  // Erased after the walk, since ResumeThose goes by index and a removal during it would shift the
  // entries.
  std::erase_if(*waiting, [](const auto& routine) { return routine->HasEnded(); });
}

// Dropping a record destroys its root frame and, through the promises, the frames of its callees.
void StopAll() { waiting->clear(); }

}  // namespace routines

}  // namespace engine
