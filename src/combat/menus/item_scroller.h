#pragma once

#include "app/game.h"

namespace game {

// Slides a row of items by one place at a time, on scaled time, and hides the button of a side that has no more.
class ItemScroller : public Component {
 public:
  Ref<SceneObject> scrollContents;
  float itemSpacing = 350;
  int numItems = 0;
  int numItemsShowing = 0;
  Ref<SceneObject> scrollLeftButton, scrollRightButton;

  // Ignored while it slides.
  void ScrollBasicDemoButtons(bool forward);
  void UpdateScrollButtons();
  void StartScene(int buildIndex);

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  int LastIndex() const { return std::max(numItems - numItemsShowing, 0); }

  int scrollCurrentIndex = 0, scrollTargetIndex = 0;
  Vec3 contentsStartPos;
  float scrollStartTime = 0;
  bool scrolling = false;
};

}  // namespace game
