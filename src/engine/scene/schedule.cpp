/*
 * Calls the phase methods of running components in calling order. Enlist takes in a component,
 * StartNewcomers gives it its one WhenStarted and lists it for the phases it does not ignore, and
 * Visit merges the joiners, calls them and drops those that no longer run. The lists hold bare
 * pointers, so DropDying has to come before components are freed.
 */
#include "engine/scene/schedule.h"

namespace engine {

Schedule& Schedule::Current() {
  static RunLocal<Schedule> schedule;
  return *schedule;
}

void Schedule::Enlist(Component& component) {
  component.PassOverStays(false);
  component.passedOverPhases = 0;
  if (component.started) {
    JoinPhases(component);
  } else {
    newcomers.push_back(&component);
  }
}

// A set bit in listedPhases means that the component is already in one of the phase's lists, even
// if it has stopped since. This keeps one that is switched off and on between two visits from
// being called twice.
void Schedule::JoinPhases(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    const uint8_t bit = 1 << phase;
    if (component.Ignores(static_cast<Callback>(phase)) ||
        (component.listedPhases | component.passedOverPhases) & bit) {
      continue;
    }
    component.listedPhases |= bit;
    phases[phase].joining.push_back(&component);
  }
}

void Schedule::PassOver(Component& component, Callback phase) {
  if (static_cast<int>(phase) < kPhaseCount) component.passedOverPhases |= 1 << static_cast<int>(phase);
}

void Schedule::BringBack(Component& component, Callback phase) {
  const int index = static_cast<int>(phase);
  if (index >= kPhaseCount || !(component.passedOverPhases >> index & 1)) return;
  const uint8_t bit = 1 << index;
  component.passedOverPhases &= ~bit;
  // One that has not started yet, or that is not running, joins when it does.
  if (!component.running || !component.started || component.Ignores(phase) || component.listedPhases & bit) return;
  component.listedPhases |= bit;
  Phase& joined = phases[index];
  (joined.going ? joined.returning : joined.joining).push_back(&component);
}

void Schedule::DropDying() {
  const auto isDying = [](const Component* component) { return component->dying; };
  std::erase_if(newcomers, isDying);
  for (Phase& phase : phases) {
    std::erase_if(phase.listed, isDying);
    std::erase_if(phase.joining, isDying);
    std::erase_if(phase.returning, isDying);
  }
}

void Schedule::StartNewcomers() {
  while (!newcomers.empty()) {
    std::vector<Component*> batch = std::exchange(newcomers, {});
    Component::SortByCallOrder(batch);
    for (Component* component : batch) {
      // One that stopped before its turn keeps `started` unset, and is a newcomer again when next
      // enlisted. One listed twice, by stopping and running again, is started just once.
      if (!component->running || std::exchange(component->started, true)) continue;
      JoinPhases(*component);
      Guarded(component, [&] { component->WhenStarted(); });
    }
  }
}

// `next` is the index after the component just looked at, so insertion never touches the slots
// already passed. With call orders 10, 20 and 40 listed and 20 just called, a returning 30 goes in
// ahead of 40, while a returning 5 waits in `joining`.
void Schedule::TakeBack(Phase& phase, size_t next) {
  Component::SortByCallOrder(phase.returning);
  std::vector<Component*>& listed = phase.listed;
  const Component* called = listed[next - 1];
  for (Component* component : phase.returning) {
    if (Component::ComesBefore(called, component)) {
      const auto later = listed.begin() + static_cast<std::ptrdiff_t>(next);
      listed.insert(std::lower_bound(later, listed.end(), component, Component::ComesBefore), component);
    } else {
      phase.joining.push_back(component);
    }
  }
  phase.returning.clear();
}

template <Callback kPhase, void (Component::*kCall)()>
void Schedule::Visit() {
  constexpr int kIndex = static_cast<int>(kPhase);
  Phase& phase = phases[kIndex];
  auto& [listed, joining, returning, going] = phase;
  if (!joining.empty()) {
    Component::SortByCallOrder(joining);
    const auto joined = listed.insert(listed.end(), joining.begin(), joining.end());
    std::inplace_merge(listed.begin(), joined, listed.end(), Component::ComesBefore);
    joining.clear();
  }

  going = true;
  size_t kept = 0;
  // Keepers move down over the dropped: of A, B and C with B stopped, C lands in slot 1 and the
  // resize cuts the list to two. Indexes are used because TakeBack may insert and so reallocate.
  for (size_t next = 0; next < listed.size();) {
    Component* component = listed[next++];
    if (component->running && !component->Ignores(kPhase) && !(component->passedOverPhases >> kIndex & 1)) {
      listed[kept++] = component;
      Guarded(component, [&] { (component->*kCall)(); });
    } else {
      component->listedPhases &= ~(1 << kIndex);
    }
    if (!returning.empty()) TakeBack(phase, next);
  }
  going = false;
  listed.resize(kept);
}

void Schedule::Run(Callback phase) {
  StartNewcomers();
  if (phase == Callback::EachStep) Visit<Callback::EachStep, &Component::EachStep>();
  if (phase == Callback::EachFrame) Visit<Callback::EachFrame, &Component::EachFrame>();
  if (phase == Callback::AfterMovement) Visit<Callback::AfterMovement, &Component::AfterMovement>();
  if (phase == Callback::DrawLabels) Visit<Callback::DrawLabels, &Component::DrawLabels>();
}

}  // namespace engine
