#pragma once

#include "app/game.h"
#include "engine/core/color.h"
#include "engine/ui/pointer.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game {

// The zone above the stick. A thumb that slides into it locks running, and the lock outlasts the thumb. Its image is
// hidden while running is not allowed, and outlined while it is locked. Each new zone starts unlocked and allowed.
class RunField : public Component, public PressHandler, public DragHandler {
 public:
  Color runFieldOutline = kWhite;

  static bool IsLockRun();
  static bool IsActiveRunField();
  // Forbidding it also ends the lock.
  static void SetActiveRunField(bool allowed);

  void WhenPressed(const Pointer& pointer) override { WhenDragged(pointer); }
  void WhenDragged(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Ref<UiRect> fieldRectTransform;
  Ref<Image> runFieldImage;
};

}  // namespace game
