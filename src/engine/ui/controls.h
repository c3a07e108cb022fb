#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

// A control that shows when it is hovered, pressed, focused or switched off.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  Ref<Graphic> face;  // shaded on top of its own colour
  bool interactable = true;
};

class Button : public Control {
 public:
  Signal<> Clicked;
};

class Toggle : public Control {
 public:
  Ref<Graphic> mark;  // shown while it is on
  Signal<bool> Changed;

  explicit Toggle(bool on = false);

  bool IsOn() const;
  void SetOn(bool on);
};

// An on/off switch whose knob slides.
class Switch : public Control {
 public:
  Ref<UiRect> knob;
  Color onColor, offColor;  // of the face
  Signal<> SwitchedOn, SwitchedOff;

  bool IsOn() const;
  void SetOn(bool on);
};

class Slider : public Control, public DragHandler {
 public:
  float min = 0, max = 1;
  bool vertical = false;
  Ref<UiRect> fill, handle;  // anchored by it within their parents
  Signal<float> Changed;

  float Value() const;
  // Clamps, and raises Changed if it differs.
  void SetValue(float value);
  void SetValueQuietly(float value);
};

class DropDown : public Control {
 public:
  std::vector<std::string> options;
  Ref<Text> caption;
  Ref<SceneObject> list;         // shown while it is open
  Ref<SceneObject> rowTemplate;  // a Button with a Text under it
  Signal<int> Changed;

  int Value() const;
  void SetValue(int index);
};

// Slides `content`, a child, under a finger or the wheel. Put a Clipper beside it.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<UiRect> content;
  bool horizontal = false, vertical = true;

  // 0..1 from the left and from the bottom.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollTo(const UiRect& element);
};

// Places its object's active children in order.
class Layout : public Component {
 public:
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Column;
  Vec2 spacing{8, 8};
  float padding = 0;
  Align align = Align::Top;
  Vec2 cell{100, 100};       // a grid's; it has as many columns as fit
  bool stretches = false;    // children fill a row's height or a column's width
  bool fitsContent = false;  // its own rectangle grows along the layout to hold them

  explicit Layout(Kind kind = Kind::Column);
};

// A menu or a panel. While it is the latest one running, arrows, the pad and the left stick move the focus among the
// controls under it, Enter and the south button press, shortcuts outside it rest, and the cursor is free.
class FocusScope : public Component {
 public:
  Ref<Control> first;

  static bool IsAnyOpen();
};

}  // namespace engine
