/*
 * Declares the frame that is handed from target to target, so whoever uses it must set its state
 * again for the target at hand. The setters change the looks, while the update event carries the
 * target to the linked readouts.
 */
#pragma once

#include "combat/target_displays/target_box_parts.h"
#include "combat/tracking/trackable.h"

namespace game::Ulvard::Terrolan {

class UIColorManager;

using OnTargetBoxUpdatedEventHandler = TrackableEventHandler;

// The frame around one target, or the arrow that points to it. The linked texts and bars under it show that target's
// variables.
class HUDTargetBox : public Component {
 public:
  Ref<HUDTargetBox_LocksController> locksController;
  // When this is unset, GetLeadTargetBox returns an empty reference, which callers must check.
  Ref<HUDTargetBox_LeadTargetBoxesController> leadTargetBoxesController;
  Ref<TRNText> distanceText;
  Ref<UIColorManager> targetBoxColorManager;
  // The first two lists are opposites, as are the last two: switching one on switches the other
  // off.
  Refs<SceneObject> onScreenUIObjects, offScreenUIObjects, selectedUIObjects, unselectedUIObjects;
  bool resizeToTarget = true;
  Vec2 minSize{30, 30};
  Vec2 sizeMargin{15, 15};
  OnTargetBoxUpdatedEventHandler onTargetBoxUpdated;

  // Dereferenced without a check, so it may be used only after WhenCreated has found the
  // rectangle.
  UiRect& RectTransform() const { return *rectTransform; }

  virtual void SetIsSelectedTarget(bool selected);
  virtual void SetColor(Color color);
  virtual void SetSize(Vec2 size);
  virtual void SetIsInView(bool inView);
  virtual void SetDistance(float metres);
  virtual Ref<HUDTargetBox_LeadTargetBoxController> GetLeadTargetBox();
  virtual void AddLock(const TargetLocker& locker);
  virtual void UpdateTargetBox(Trackable& target) { onTargetBoxUpdated.Raise(target); }

 protected:
  void WhenCreated() override;

 private:
  template <class Readout>
  void LinkReadouts();

  Ref<UiRect> rectTransform;
};

}  // namespace game::Ulvard::Terrolan
