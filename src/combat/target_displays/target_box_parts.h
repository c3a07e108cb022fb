#pragma once

#include "combat/combat.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class TargetLocker;
class TRNText;

// Base of a set of marks that the HUD fills as it updates, and that empties itself once the frame has been drawn.
class PerFrameMarks : public Component {
 protected:
  void WhenEnabled() override { resetRoutine = Start(ResetAfterEachFrame()); }
  void WhenDisabled() override { resetRoutine.Stop(); }
  virtual void ResetMarks() = 0;

  int lastUsedIndex = -1;

 private:
  Routine ResetAfterEachFrame();

  RoutineHandle resetRoutine;
};

// Brackets that stretch over the target box, and stand this far outside it.
struct LockBoxAnimation {
  Ref<UiRect> rectTransform;
  float lockingMargin = 0;
  float lockedMargin = 0;
};

// The brackets of one missile lock.
class HUDTargetBox_LockController : public Component {
 public:
  std::vector<LockBoxAnimation> lockBoxAnimations;

  virtual void Activate() { SetBracketsActive(true); }
  virtual void Deactivate() { SetBracketsActive(false); }
  // From the locking margins at 0 to the locked ones at 1.
  void Close(float amount);

 private:
  void SetBracketsActive(bool active);
};

// Shows the locks on a box's target, and counts those that are complete.
class HUDTargetBox_LocksController : public PerFrameMarks {
 public:
  Ref<TRNText> numLocksText;
  Refs<HUDTargetBox_LockController> lockBoxes;
  float animationTime = 0.5f;  // seconds for the brackets to close on a complete lock

  // Ignored once every lock box is in use.
  virtual void AddLock(const TargetLocker& locker);

 protected:
  virtual void UpdateLockBox(const TargetLocker& locker, HUDTargetBox_LockController& lockBox);
  void ResetMarks() override;

 private:
  void ShowCount();

  int numLocks = 0;
};

// Where one gun should aim, with a line back to the target box. The two are siblings at the middle of that box.
class HUDTargetBox_LeadTargetBoxController : public Component {
 public:
  Ref<Image> box, line;

  void Activate() { SetShown(true); }
  void Deactivate() { SetShown(false); }
  // Stretches the line to wherever the box has been put.
  void UpdateLeadTargetBox();

 private:
  void SetShown(bool shown);
};

// Hands out the lead boxes of one target box.
class HUDTargetBox_LeadTargetBoxesController : public PerFrameMarks {
 public:
  Refs<HUDTargetBox_LeadTargetBoxController> leadTargetBoxes;

  // Empty once all are in use.
  Ref<HUDTargetBox_LeadTargetBoxController> GetLeadTargetBox();

 protected:
  void ResetMarks() override;
};

}  // namespace game::Ulvard::Terrolan
