/*
 * Limits the amount to 0 to 1, so 1.2 shows a full bar.
 */
#include "combat/hud/ui_fill_bar_controller.h"

#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void UIFillBarController::SetFillAmount(float amount) { barFill->fillAmount = Clamp01(amount); }

}  // namespace game::Ulvard::Terrolan
