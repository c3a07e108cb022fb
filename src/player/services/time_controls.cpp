#include "player/services/time_controls.h"

#include "engine/input/input_actions.h"
#include "engine/platform/application.h"

namespace game {

void TimeHandler::Change(const ActionContext& context, float step) {
  if (context.phase != ActionPhase::Performed) return;
  // Rounding errors must not leave it a hair short of either end: slow motion starts only from exactly 1.
  constexpr float kResolution = 1000;
  clocks::SetScale(Clamp01(std::round((clocks::Scale() + step) * kResolution) / kResolution));
}

void LimitFramerate::WhenStarted() { defaultTargetFrameRate = application::TargetFrameRate(); }

void LimitFramerate::EachFrame() { application::SetTargetFrameRate(limit ? framerate : defaultTargetFrameRate); }

}  // namespace game
