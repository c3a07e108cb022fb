/*
 * Applies to one target's frame whatever its owner works out: selection, visibility, colour, size,
 * distance and locks. At creation it finds its own rectangle and links the texts and bars beneath
 * it to the update event, so a later update reaches them without further lookups. Most of the
 * attached parts are optional, and a call for one that is not set does nothing.
 */
#include "combat/target_displays/hud_target_box.h"

#include "combat/hud/hud_distance_lookup.h"
#include "combat/hud/readouts.h"
#include "combat/hud/trn_text.h"
#include "combat/hud/ui_color_manager.h"
#include "combat/target_displays/target_marks.h"
#include "engine/ui/ui_rect.h"

namespace game::Ulvard::Terrolan {

template <class Readout>
void HUDTargetBox::LinkReadouts() {
  // Inactive readouts are included because linking happens only once, and one that is switched on
  // later would otherwise stay unlinked.
  for (Readout& readout : Alive(GetAllInChildren<Readout>(Search::WithInactive)))
    onTargetBoxUpdated.Listen(readout, [&readout](Ref<Trackable> target) { readout.Set(target); });
}

void HUDTargetBox::WhenCreated() {
  rectTransform = Get<UiRect>();
  LinkReadouts<LinkedUIText>();
  LinkReadouts<LinkedUIBar>();
}

void HUDTargetBox::SetIsSelectedTarget(bool selected) {
  SetAllActive(selectedUIObjects, selected);
  SetAllActive(unselectedUIObjects, !selected);
}

void HUDTargetBox::SetIsInView(bool inView) {
  SetAllActive(onScreenUIObjects, inView);
  SetAllActive(offScreenUIObjects, !inView);
}

void HUDTargetBox::SetColor(Color color) {
  if (targetBoxColorManager) targetBoxColorManager->SetColor(color);
}

void HUDTargetBox::SetSize(Vec2 size) {
  // The minimum applies before the margin: with the defaults, a target of 20 by 50 becomes 30 by
  // 50, then 45 by 65.
  if (resizeToTarget) rectTransform->SetSizeDelta(glm::max(minSize, size) + sizeMargin);
}

void HUDTargetBox::SetDistance(float metres) {
  if (!distanceText) return;
  if (HUDDistanceLookup::Instance()) {
    distanceText->SetText(HUDDistanceLookup::Lookup(metres));
  } else {
    // The fraction is cut off, not rounded, so 999.9 reads "999 M".
    distanceText->SetText(fmt::format("{} M", TruncateToInt(metres)));
  }
}

Ref<HUDTargetBox_LeadTargetBoxController> HUDTargetBox::GetLeadTargetBox() {
  return leadTargetBoxesController ? leadTargetBoxesController->GetLeadTargetBox() : nullptr;
}

void HUDTargetBox::AddLock(const TargetLocker& locker) {
  if (locksController) locksController->AddLock(locker);
}

}  // namespace game::Ulvard::Terrolan
