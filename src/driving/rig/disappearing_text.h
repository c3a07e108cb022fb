#pragma once

#include "app/game.h"

namespace engine {
class Text;
}

namespace game {

// A notice in the world that fades away for good once something has driven into its trigger volume, or out of it.
class DisappearingText : public Component {
 public:
  enum class DisappearAction { OnEnter, OnExit };

  Ref<engine::Text> Text;
  float DisappearTime = 3;  // scaled seconds
  DisappearAction Action = DisappearAction::OnEnter;

 protected:
  void WhenOverlapBegins(Collider&) override { FadeOn(DisappearAction::OnEnter); }
  void WhenOverlapEnds(Collider&) override { FadeOn(DisappearAction::OnExit); }

 private:
  void FadeOn(DisappearAction event);
  Routine Fade();

  RoutineHandle fade;
};

}  // namespace game
