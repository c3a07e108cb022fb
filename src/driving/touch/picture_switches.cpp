/*
 * Each button changes one picture setting and shows the result in its label. The next frame rate
 * follows from the application's present one, the next quality level from the stored one.
 */
#include "driving/touch/picture_switches.h"

#include "engine/core/preferences.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr int kFrugalRate = 30, kSmoothRate = 60;
constexpr std::string_view kQualityKey = "Quality";

}  // namespace

void TargetFrameSwitch::WhenStarted() { Apply(application::IsMobile() ? kFrugalRate : kSmoothRate); }

void TargetFrameSwitch::WhenClicked(const Pointer&) {
  // Whatever the present rate is, if it is not 60 a click sets 60.
  Apply(application::TargetFrameRate() == kSmoothRate ? kFrugalRate : kSmoothRate);
}

void TargetFrameSwitch::Apply(int rate) const {
  application::SetTargetFrameRate(rate);
  CurrentFpsText->text = fmt::format("Max FPS: {0}", rate);
}

int QualitySwitch::QualityIndex() {
  return preferences::GetInt(kQualityKey, quality::Level(), 0, Count(quality::Names()) - 1);
}

void QualitySwitch::SetQualityIndex(int index) { preferences::SetInt(kQualityKey, index); }

void QualitySwitch::WhenClicked(const Pointer&) {
  // Wraps round: with six levels, 5 is followed by 0. The level is stored first because Apply
  // reads it back.
  SetQualityIndex((QualityIndex() + 1) % Count(quality::Names()));
  Apply();
}

void QualitySwitch::Apply() const {
  quality::SetLevel(QualityIndex());
  CurrentFpsText->text = fmt::format("Quality: {0}", quality::Names()[quality::Level()]);
}

}  // namespace game
