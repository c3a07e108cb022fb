#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

// A control that shows when it is hovered, pressed, focused or switched off.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  Ref<Graphic> face;  // shaded on top of its own colour
  bool interactable = true;
  bool selected = false;  // the chosen one among its fellows, such as the open tab
  Color accent;           // marks the face while it is selected
  Signal<> Used;          // the player worked it, whatever its kind: the place for a sound

  bool IsPressed() const;
  bool IsHovered() const;
};

class Button : public Control {
 public:
  Signal<> Clicked;

  void WhenClicked(const Pointer&) override;
};

class Toggle : public Control {
 public:
  Ref<Graphic> mark;  // shown while it is on
  Signal<bool> Changed;

  explicit Toggle(bool on = false);

  bool IsOn() const { return on; }
  void SetOn(bool on);

  void WhenClicked(const Pointer&) override;

 protected:
  void WhenCreated() override { ShowMark(); }

 private:
  void ShowMark();

  bool on;
};

// An on/off switch whose knob slides.
class Switch : public Control {
 public:
  Ref<UiRect> knob;
  Color onColor, offColor;  // of the face
  Signal<> SwitchedOn, SwitchedOff;

  bool IsOn() const { return on; }
  void SetOn(bool on);

  void WhenClicked(const Pointer&) override;

 protected:
  void WhenStarted() override { ShowAt(on); }

 private:
  void AfterMovement() override;
  void ShowAt(float travel);

  bool on = false;
  float travel = 0;  // of the knob, 0..1
};

class Slider : public Control, public DragHandler {
 public:
  float min = 0, max = 1;
  bool vertical = false;
  Ref<UiRect> fill, handle;  // anchored by it within their parents
  Signal<float> Changed;

  float Value() const { return Clamp(value, min, max); }
  // Clamps, and raises Changed if it differs.
  void SetValue(float value);
  void SetValueQuietly(float value);
  // One step of the keyboard or the gamepad. False when the direction lies across it.
  bool Nudge(Vec2 direction);

  void WhenPressed(const Pointer& pointer) override;
  void WhenDragged(const Pointer& pointer) override;

 private:
  void AfterMovement() override { ShowValue(); }
  void ShowValue();
  void MoveTo(Vec2 screenPoint);

  float value = 0;
};

class DropDown : public Control {
 public:
  std::vector<std::string> options;
  Ref<Text> caption;
  Ref<SceneObject> list;         // shown while it is open
  Ref<SceneObject> rowTemplate;  // a Button with a Text under it
  Signal<int> Changed;

  int Value() const { return value; }
  // Raises Changed if it differs. An index out of range does nothing.
  void SetValue(int index);
  void Open();
  void Close();

  void WhenClicked(const Pointer&) override;

 protected:
  void WhenDisabled() override { Close(); }

 private:
  void AfterMovement() override { ShowCaption(); }
  void ShowCaption();
  void AddRow(SceneObject& holder, int index);

  int value = 0;
  Refs<SceneObject> rows;
};

// Slides `content`, a child, under a finger or the wheel. Put a Clipper beside it.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<UiRect> content;
  bool horizontal = false, vertical = true;
  Ref<UiRect> thumb;  // of a scroll bar: anchored by it within its parent, and hidden while everything fits

  void ScrollTo(const UiRect& element);

  void WhenDragBegins(const Pointer& pointer) override;
  void WhenDragged(const Pointer& pointer) override;
  void WhenDragEnds(const Pointer& pointer) override;
  void WhenWheelTurns(const Pointer& pointer) override;

 protected:
  void WhenDisabled() override;

 private:
  void AfterMovement() override;
  void ShowThumb();
  // In this object's space.
  Rect AreaOf(const UiRect& element) const;
  // How far the content reaches beyond the view, and how much of that is to the left and below.
  Vec2 Overflow() const;
  Vec2 Scrolled() const;
  void Slide(Vec2 offset);

  Pointer dragging;
  Vec2 grip{};      // where the pointer was
  Vec2 velocity{};  // canvas units a real second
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

  // The engine calls it late in every frame.
  void Arrange();

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void ArrangeLine(UiRect& own, std::span<UiRect* const> children) const;
  void ArrangeGrid(UiRect& own, std::span<UiRect* const> children) const;
};

// A menu or a panel. While it is the latest one running, arrows, the pad and the left stick move the focus among the
// controls under it, Enter and the south button press, shortcuts outside it rest, and the cursor is free.
class FocusScope : public Component {
 public:
  Ref<Control> first;

  static bool IsAnyOpen();

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

// Shows which key works a Shortcut, on the device that the player used last, and hides on a touchscreen.
class KeyBadge : public Component {
 public:
  Ref<Shortcut> shortcut;
  Ref<Image> cap;  // as wide as the text needs
  Ref<Text> text;

 private:
  void AfterMovement() override;

  int shownFor = -1;  // the device and the cursor's lock
};

}  // namespace engine
