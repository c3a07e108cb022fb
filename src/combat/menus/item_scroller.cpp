/*
 * Slides the contents between two places: ScrollBasicDemoButtons sets the target and the start
 * time, and EachFrame moves the contents until the time is up.
 */
#include "combat/menus/item_scroller.h"

#include "engine/scene/scenes.h"

namespace game {

void ItemScroller::WhenCreated() {
  contentsStartPos = scrollContents->LocalPosition();
  UpdateScrollButtons();
}

void ItemScroller::UpdateScrollButtons() {
  scrollLeftButton->SetActive(scrollTargetIndex != 0);
  scrollRightButton->SetActive(scrollTargetIndex != LastIndex());
}

void ItemScroller::ScrollBasicDemoButtons(bool forward) {
  if (scrolling) return;
  // With 10 items and 4 showing, the last index is 6, so a step forward from 6 stays at 6.
  scrollTargetIndex = Clamp(scrollCurrentIndex + (forward ? 1 : -1), 0, LastIndex());
  UpdateScrollButtons();
  scrollStartTime = clocks::Now();
  scrolling = true;
}

void ItemScroller::EachFrame() {
  constexpr float kScrollTime = 0.5f;  // seconds
  if (!scrolling) return;
  const float progress = Progress(clocks::Now() - scrollStartTime, kScrollTime);
  // With a spacing of 350, going from 1 to 2 moves x from -350 to -700.
  const float x = Lerp(-itemSpacing * scrollCurrentIndex, -itemSpacing * scrollTargetIndex, progress);
  scrollContents->SetLocalPosition({x, contentsStartPos.y, contentsStartPos.z});
  if (progress < 1) return;
  // Changed only now, because the slide is measured from the old index until it ends.
  scrollCurrentIndex = scrollTargetIndex;
  scrolling = false;
}

void ItemScroller::StartScene(int buildIndex) { scenes::Load(buildIndex); }

}  // namespace game
