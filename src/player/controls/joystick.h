#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace engine {
class Canvas;
class UiRect;
}  // namespace engine

namespace game {

enum class AxisOptions { Both, Horizontal, Vertical };

// An on-screen stick. Its own rectangle takes the finger; `handle`, a child of `background`, shows the deflection.
class Joystick : public Component, public PressHandler, public DragHandler {
 public:
  Signal<> OnDown;
  float handleRange = 1;  // in radii of the background
  float deadZone = 0;
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false, snapY = false;  // that axis reads only -1, 0 or 1
  Ref<UiRect> background, handle;

  float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
  float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }

  // Works it without a finger, for keys and gamepads. A finger on it has the last word.
  void Deflect(Vec2 direction);

  void WhenPressed(const Pointer& pointer) override;
  void WhenDragged(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenStarted() override;
  void WhenDisabled() override;

  // Applies the dead zone and the rim to a finger's offset, which is measured in radii.
  virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
  Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;

 private:
  void SetOffset(Vec2 offset);
  void ShowDeflection();
  float SnapFloat(float value, AxisOptions snapAxis) const;
  Vec2 Radius() const;

  Ref<UiRect> baseRect;
  Ref<Canvas> canvas;
  Vec2 input;
  bool touched = false;
};

// Stays where it was put.
class FixedJoystick : public Joystick {};

// Hidden until it is touched, when it appears under the finger.
class AppearingJoystick : public Joystick {
 public:
  Ref<SceneObject> restingMark;  // optional: shown instead, so that the player knows where to touch

  void WhenPressed(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenStarted() override;

 private:
  void Show(bool shown);
};

// Appears under the finger, and stays there.
class FloatingJoystick : public AppearingJoystick {
 public:
  // The one that started last.
  static inline RunLocal<Ref<FloatingJoystick>> joystikController;

 protected:
  void WhenStarted() override;
};

// Appears under the finger, and is dragged along when the finger strays.
class DynamicJoystick : public AppearingJoystick {
 public:
  float moveThreshold = 1;  // in radii

 protected:
  void WhenStarted() override;
  void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;
};

}  // namespace game
