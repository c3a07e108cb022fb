/*
 * Measures the frame rate in two ways: one class blends a tenth of each frame time into a running
 * value and draws it, the other averages whole frames over an interval.
 */
#include "app/flow/frame_counters.h"

#include "app/extensions.h"
#include "engine/platform/application.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSmoothing = 0.1f;
constexpr int kLabelPercent = 2;  // of the screen's height
constexpr Color kLabelColor{0, 0, 0.5f, 1};

}  // namespace

Routine FPScounter::SetFrameRateSoon() {
  co_await Seconds(1);
  application::SetTargetFrameRate(kFrameRate);
}

// The value starts at 0, so steady frames of 20 ms read 2 ms, then 3.8 ms, before nearing 20.
void FPScounter::EachFrame() { deltaTime = Lerp(deltaTime, clocks::Delta(), kSmoothing); }

void FPScounter::DrawLabels() {
  const Vec2 screenSize = screen::Size();
  DrawLabel({.text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, Ratio(1, deltaTime)),
             .area = {.size = {screenSize.x, TruncateToInt(screenSize.y) * kLabelPercent / 100}},
             .size = static_cast<float>(fontSize),
             .color = kLabelColor,
             .align = Align::TopRight});
}

void FPSCounter::WhenStarted() { Text = Get<engine::Text>(); }

void FPSCounter::AfterMovement() {
  if (Timer < UpdateTime) {
    ++FpsCount;
    Timer += clocks::Delta();
    return;
  }
  // The frame that writes adds neither itself nor its time: frames of 0.125 s give 3 / 0.375 = 8
  // at the default interval.
  Text->text = std::to_string(MathExtentions::ToInt(Ratio(static_cast<float>(FpsCount), Timer)));
  FpsCount = 0;
  Timer = 0;
}

}  // namespace game
