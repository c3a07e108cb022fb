/*
 * Moves a component between its states and tells it about each change. SetEnabled records the
 * switch, and CatchUp compares the flags with the object's state to decide which callbacks are
 * due. Passing over goes to the Schedule, except for overlap stays, which are a bit here that the
 * object consults. Movement watchers are registered on the object itself.
 */
#include "engine/scene/component.h"

#include "engine/scene/population.h"
#include "engine/scene/schedule.h"

namespace engine {

std::string Component::Describe() const { return fmt::format("{} on {}", type->name, object->Path()); }

void Component::SetEnabled(bool enable) {
  // Before creation only the flag changes; CatchUp reads it when the component wakes.
  if (std::exchange(enabled, enable) != enable && created) CatchUp();
}

void Component::DestroyComponent(float delay) {
  if (object->IsPrototype()) return log::Error("{} is part of a template and cannot be destroyed", Describe());
  Population::Current().DestroyLater(*this, delay);
}

RoutineHandle Component::Start(Routine routine) {
  if (!object->IsActive() || dying) return {};
  return routines::Start(std::move(routine), *this, routineEpoch);
}

void Component::PassOver(Callback phase) {
  if (phase == Callback::OverlapStays) return PassOverStays(true);
  Schedule::Current().PassOver(*this, phase);
}

void Component::BringBack(Callback phase) {
  // Asked on every move of what watches its movement, so the usual answer is quick.
  if (!(passedOverPhases >> static_cast<int>(phase) & 1)) return;
  if (phase == Callback::OverlapStays) return PassOverStays(false);
  Schedule::Current().BringBack(*this, phase);
}

void Component::PassOverStays(bool passing) {
  // OverlapStays is number 8, so its bit is 256 and needs more than eight bits.
  constexpr uint16_t kStays = 1u << static_cast<int>(Callback::OverlapStays);
  if (PassesOver(Callback::OverlapStays) == passing) return;
  // Flipping is enough, since the line above returned if the bit already had the wanted value.
  passedOverPhases ^= kStays;
  object->ForgetWhoHears();
}

void Component::WatchMovement() { WatchMovement(nullptr, nullptr); }

void Component::WatchMovement(void (*tell)(void* about), void* about) {
  // Only the first call counts; a later one does not replace `tell` or `about`.
  if (std::exchange(watchesMovement, true)) return;
  object->watched = true;
  object->watchers.push_back({this, tell, about});
  const bool alone = object->watchers.size() == 1;
  // The object's direct call can serve just one watcher, so a second one clears it.
  object->tellMoved = alone ? tell : nullptr;
  object->movedAbout = alone ? about : nullptr;
}

// Any callback may switch things again, so the state is read afresh after each.
void Component::CatchUp() {
  if (!created && object->IsActive() && !dying) {
    // Set before the callback, so that a nested CatchUp does not create it twice.
    created = true;
    Population::Current().NoteCreated(*this);
    Guarded(this, [this] { WhenCreated(); });
  }

  // WhenCreated may have disabled the component or deactivated its object, in which case
  // WhenEnabled is not sent.
  const bool shouldRun = enabled && object->IsActive() && !dying;
  // The new state is stored before the callback runs, so a component that disables itself in
  // WhenEnabled gets its WhenDisabled from the nested call.
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running) Schedule::Current().Enlist(*this);
  Guarded(this, [this] { running ? WhenEnabled() : WhenDisabled(); });
}

bool Component::ComesBefore(const Component* a, const Component* b) {
  return a->callOrder != b->callOrder ? a->callOrder < b->callOrder : a->serial < b->serial;
}

void Component::SortByCallOrder(std::vector<Component*>& components) {
  const auto before = [](const Component* a, const Component* b) { return ComesBefore(a, b); };
  if (!std::ranges::is_sorted(components, before)) std::ranges::sort(components, before);
}

}  // namespace engine
