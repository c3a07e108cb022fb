#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Who is visited in which phase of the frame, and in what order. The engine's own; game code never sees it.
class Schedule {
 public:
  static Schedule& Current();

  // A component has begun to run. It leaves again by itself, when it is found not to be running.
  void Enlist(Component& component);
  // Ahead of freeing them.
  void DropDying();

  // It leaves the phase the next time that the phase finds it there.
  void PassOver(Component& component, Callback phase);
  void BringBack(Component& component, Callback phase);

  void StartNewcomers();
  // Starts the newcomers first. `phase` is one of the first four callbacks.
  void Run(Callback phase);

 private:
  static constexpr int kPhaseCount = static_cast<int>(Callback::DrawLabels) + 1;

  struct Phase {
    std::vector<Component*> listed;  // in calling order
    std::vector<Component*> joining;
    std::vector<Component*> returning;  // brought back while the phase goes round
    bool going = false;
  };

  void JoinPhases(Component& component);
  template <Callback kPhase, void (Component::*kCall)()>
  void Visit();
  // Those whose turn is still to come in this round take their places in it; the others wait for the next.
  static void TakeBack(Phase& phase, size_t next);

  std::vector<Component*> newcomers;
  std::array<Phase, kPhaseCount> phases;
};

}  // namespace engine
