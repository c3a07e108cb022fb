/*
 * Fills and empties the marks that a target box shows for one frame. Callers draw on a fixed list
 * of lock or lead boxes through a running index, and a routine hides them and rewinds the index
 * after the frame ends. A mark therefore stays visible only while it is asked for again in each
 * frame.
 */
#include "combat/target_displays/target_box_parts.h"

#include "combat/hud/trn_text.h"
#include "combat/targeting/target_locker.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

Routine PerFrameMarks::ResetAfterEachFrame() {
  while (true) {
    ResetMarks();
    // The index is advanced before use, so -1 makes the next request take element 0.
    lastUsedIndex = -1;
    co_await EndOfFrame();
  }
}

void HUDTargetBox_LockController::SetBracketsActive(bool active) {
  for (const LockBoxAnimation& animation : lockBoxAnimations) animation.rectTransform->Object().SetActive(active);
}

void HUDTargetBox_LockController::Close(float amount) {
  // The margin applies on both sides, hence the doubling. Margins of 20 and 10 at amount 0.5 give
  // 15, and so a size delta of 30.
  for (const LockBoxAnimation& animation : lockBoxAnimations)
    animation.rectTransform->SetSizeDelta(Vec2(2 * Lerp(animation.lockingMargin, animation.lockedMargin, amount)));
}

void HUDTargetBox_LocksController::AddLock(const TargetLocker& locker) {
  if (const auto lockBox = ElementOr(lockBoxes, ++lastUsedIndex)) UpdateLockBox(locker, *lockBox);
}

void HUDTargetBox_LocksController::UpdateLockBox(const TargetLocker& locker, HUDTargetBox_LockController& lockBox) {
  lockBox.Object().SetActive(true);
  switch (locker.State()) {
    case LockState::Locked:
      lockBox.Activate();
      lockBox.Close(Progress(clocks::Now() - locker.LockStateChangeTime(), animationTime));
      // Counts afresh in each frame, since ResetMarks sets it back to zero.
      ++numLocks;
      break;
    case LockState::Locking:
      lockBox.Activate();
      lockBox.Close(0);
      break;
    case LockState::NoLock:
      // A locker without a lock still uses up its box, because AddLock has already advanced the
      // index.
      lockBox.Deactivate();
      break;
  }
  ShowCount();
}

void HUDTargetBox_LocksController::ResetMarks() {
  for (const Ref<HUDTargetBox_LockController> lockBox : lockBoxes) lockBox->Deactivate();
  numLocks = 0;
  ShowCount();
}

void HUDTargetBox_LocksController::ShowCount() {
  if (numLocksText) numLocksText->SetText(std::to_string(numLocks));
}

void HUDTargetBox_LeadTargetBoxController::SetShown(bool shown) {
  box->Object().SetActive(shown);
  if (line) line->Object().SetActive(shown);
}

void HUDTargetBox_LeadTargetBoxController::UpdateLeadTargetBox() {
  if (!line) return;
  const Vec3 offset = box->Object().LocalPosition();
  // The line is centred halfway and turned towards the box: an offset of (30, 40) puts it at (15,
  // 20), 50 long, at about 53 degrees.
  line->Object().SetLocalPose(offset / 2.f, Euler(0, 0, SignedAngle(Vec2{1, 0}, Vec2(offset))));
  UiRect& rect = *line->Get<UiRect>();
  rect.SetSizeDelta({Length(offset), rect.SizeDelta().y});
}

Ref<HUDTargetBox_LeadTargetBoxController> HUDTargetBox_LeadTargetBoxesController::GetLeadTargetBox() {
  const auto next = ElementOr(leadTargetBoxes, ++lastUsedIndex);
  if (next) next->Activate();
  return next;
}

void HUDTargetBox_LeadTargetBoxesController::ResetMarks() {
  for (const Ref<HUDTargetBox_LeadTargetBoxController> lead : leadTargetBoxes) lead->Deactivate();
}

}  // namespace game::Ulvard::Terrolan
