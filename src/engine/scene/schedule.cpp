#include "engine/scene/schedule.h"

namespace engine {

Schedule& Schedule::Current() {
  static RunLocal<Schedule> schedule;
  return *schedule;
}

void Schedule::Enlist(Component& component) {
  if (component.started) {
    JoinPhases(component);
  } else {
    newcomers.push_back(&component);
  }
}

void Schedule::JoinPhases(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.Ignores(static_cast<Callback>(phase)) || component.listedPhases >> phase & 1) continue;
    component.listedPhases |= 1 << phase;
    phases[phase].joining.push_back(&component);
  }
}

void Schedule::DropDying() {
  const auto isDying = [](const Component* component) { return component->dying; };
  std::erase_if(newcomers, isDying);
  for (Phase& phase : phases) {
    std::erase_if(phase.listed, isDying);
    std::erase_if(phase.joining, isDying);
  }
}

void Schedule::StartNewcomers() {
  while (!newcomers.empty()) {
    std::vector<Component*> batch = std::exchange(newcomers, {});
    Component::SortByCallOrder(batch);
    for (Component* component : batch) {
      if (!component->running || std::exchange(component->started, true)) continue;
      JoinPhases(*component);
      Guarded(component, [&] { component->WhenStarted(); });
    }
  }
}

template <Callback kPhase, void (Component::*kCall)()>
void Schedule::Visit() {
  auto& [listed, joining] = phases[static_cast<int>(kPhase)];
  if (!joining.empty()) {
    Component::SortByCallOrder(joining);
    const auto joined = listed.insert(listed.end(), joining.begin(), joining.end());
    std::inplace_merge(listed.begin(), joined, listed.end(), Component::ComesBefore);
    joining.clear();
  }

  auto kept = listed.begin();
  for (Component* component : listed) {
    if (component->running && !component->Ignores(kPhase)) {
      *kept++ = component;
      Guarded(component, [&] { (component->*kCall)(); });
    } else {
      component->listedPhases &= ~(1 << static_cast<int>(kPhase));
    }
  }
  listed.erase(kept, listed.end());
}

void Schedule::Run(Callback phase) {
  StartNewcomers();
  if (phase == Callback::EachStep) Visit<Callback::EachStep, &Component::EachStep>();
  if (phase == Callback::EachFrame) Visit<Callback::EachFrame, &Component::EachFrame>();
  if (phase == Callback::AfterMovement) Visit<Callback::AfterMovement, &Component::AfterMovement>();
  if (phase == Callback::DrawLabels) Visit<Callback::DrawLabels, &Component::DrawLabels>();
}

}  // namespace engine
