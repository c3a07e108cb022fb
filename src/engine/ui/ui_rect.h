#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;

// The rectangle of a UI element, in canvas units with Y up. The object's position is the pivot's, so moving the
// object and setting the anchored position are two views of one thing. It follows its parent's size at once.
class UiRect : public Component {
 public:
  UiRect();

  // Anchors are fractions of the parent's rectangle. Changing them or the pivot keeps the two values below.
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Its size less the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 size);

  Vec2 Size() const { return size; }
  // Around the pivot.
  Rect LocalRect() const { return {-pivot * size, size}; }
  Vec2 ScreenCenter() const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;

 protected:
  void WhenCreated() override { FollowParent(); }
  void WhenParentChanges() override { FollowParent(); }

 private:
  void FollowParent();
  void Follow(const Rect& parent);
  void ReshapeChildren() const;
  // Empty on a screen canvas.
  Ref<Camera> WorldCamera() const;

  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 size = sizeDelta;
  Vec2 anchorPoint{};  // where the anchored position is measured from, in the parent's space
};

// The root of a tree of UI elements, drawn parents first; it adds its own UiRect. On the screen, world positions under
// it are pixels, and it is scaled so that the reference size always fits. Disabling it hides the tree.
class Canvas : public Component {
 public:
  enum class Space { Screen, World };

  static constexpr Vec2 kReferenceSize{1280, 720};

  Space space = Space::Screen;
  Vec2 referenceSize = kReferenceSize;
  int sortingOrder = 0;  // higher is in front
  Ref<Camera> camera;    // for pointing at a world canvas; the main one when empty

  explicit Canvas(int sortingOrder = 0);

  // Pixels to a canvas unit.
  float ScaleFactor() const;
  // The engine calls it as the window changes. Keep a screen canvas under parents that stand still.
  void FitToScreen();

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Vec2 fittedScreen{};
  uint32_t fittedPose = 0;
};

// Fades everything under it, and can let pointers through.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointers = true;
};

// Cuts everything under it to its rectangle, for drawing and for pointers.
class Clipper : public Component {};

// Lifts everything under it above the rest of its canvas and out of any Clipper, as for an open list.
class Popup : public Component {};

}  // namespace engine
