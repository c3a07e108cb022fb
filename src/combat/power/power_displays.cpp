/*
 * Power figures become bar widths and whole-number labels here. The subsystem display is handed
 * its values by a caller, while the storage display reads its Power every frame and leaves out
 * whichever of its two outputs is not set.
 */
#include "combat/power/power_displays.h"

#include "combat/hud/readouts.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void SubsystemPowerInfoController::SetPowerValues(float subsystemTotalPower, float shipTotalPower,
                                                  float subsystemDistributablePowerValue) {
  // Both bars are scaled against the ship's total: 300 kW of 1200 kW under a parent 400 wide gives
  // 100.
  const auto show = [&](UiRect& bar, float kilowatts) {
    bar.SetSizeDelta({Ratio(kilowatts, shipTotalPower) * barsParent->Size().x, bar.SizeDelta().y});
  };
  show(*distributablePowerBar, subsystemDistributablePowerValue);
  show(*fixedPowerBar, subsystemTotalPower - subsystemDistributablePowerValue);
  subsystemPowerText->text = fmt::format("{} kW", RoundToInt(subsystemTotalPower));
}

void HUDPowerStorageDisplayController::EachFrame() {
  if (!power) return;
  const float stored = power->GetStoredPower(powerType);
  if (barRenderer) barRenderer->Set(kFillAmount, Ratio(stored, power->GetStorageCapacity(powerType)));
  if (text) text->text = std::to_string(TruncateToInt(stored));
}

}  // namespace game::Ulvard::Terrolan
