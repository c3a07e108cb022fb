/*
 * Puts boarding and landing prompts on the HUD. The input classes supply the texts through
 * SetPrompts, and each frame the HUD components choose one from the state of the manager or the
 * lander. Empty text switches a PromptBanner's object off.
 */
#include "combat/boarding/boarding_prompts.h"

#include "combat/boarding/ship_lander.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "engine/platform/application.h"

namespace game::Ulvard::Terrolan {

void PromptBanner::SetText(std::string_view text) {
  Object().SetActive(!text.empty());
  // The last " TO " starts the action, so "PRESS F TO LAND" becomes "TAP HERE TO LAND".
  const size_t action = text.rfind(" TO ");
  if (application::IsMobile() && action != std::string_view::npos) {
    TRNTextStandard::SetText(fmt::format("TAP HERE{}", text.substr(action)));
  } else {
    TRNTextStandard::SetText(text);
  }
}

void HUDVehicleEnterExit::FillFromHierarchy() { vehicleEnterExitManager = GetInChildren<VehicleEnterExitManager>(); }

void HUDVehicleEnterExit::SetPrompts(const std::string& enter, const std::string& exit) {
  if (overrideEnterExitPrompt) return;
  enterPrompt = enter;
  exitPrompt = exit;
}

void HUDVehicleEnterExit::EachFrame() {
  // Copied each frame, so a changed override shows at once.
  if (overrideEnterExitPrompt) {
    enterPrompt = enterPromptOverride;
    exitPrompt = exitPromptOverride;
  }
  vehicleEnterExitManager->ShowPrompt(promptText, enterPrompt, exitPrompt);
}

void HUDShipLander::SetPrompts(std::string launch, std::string land) {
  launchPrompt = std::move(launch);
  landPrompt = std::move(land);
}

void HUDShipLander::EachFrame() {
  using enum ShipLander::ShipLanderState;
  if (!promptText) return;
  // CheckCanLand is also true in mid-landing or mid-launch if ground is near, hence the test for
  // Launched, which also spares the ray cast in other states.
  if (shipLander->currentState == Landed) {
    promptText->SetText(launchPrompt);
  } else if (shipLander->currentState == Launched && shipLander->CheckCanLand()) {
    promptText->SetText(landPrompt);
  } else {
    promptText->SetText("");
  }
}

}  // namespace game::Ulvard::Terrolan
