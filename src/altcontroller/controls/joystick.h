#pragma once

#include "app/game.h"
#include "engine/core/color.h"
#include "engine/ui/pointer.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace game {

class RunField;

namespace Pelvrin {

// The walker's stick. Its object is the area that takes the press; the base stays where it is or comes to the thumb,
// and may fade away when it is let go.
class Joystick : public Component, public PressHandler, public DragHandler {
 public:
  // At most 1 long. It starts again at rest with each new stick.
  static inline RunLocal<Vec2> InputV;

  Ref<Image> joystick;  // the base, with its pivot in the middle
  Ref<Image> handle;
  float timeToFadeIn = 0.5f;  // seconds
  bool fixedJoystick = false;
  bool fadingJoystick = true;

  // Where the stick rests on an axis, the keys and the gamepad speak instead, unless they are working a menu.
  static float Horizontal();
  static float Vertical();

  void SetFixedJoystickState(bool fixed) { fixedJoystick = fixed; }
  void SetFadingJoystickState(bool fading);

  void WhenPressed(const Pointer& pointer) override;
  void WhenDragged(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenCreated() override;
  void EachFrame() override { FadingJoystick(); }

  virtual void FadingJoystick();
  virtual void ChangeJoystickAlpha(float alpha);
  bool HasFadedOut() const;

  Color mainColor = kWhite;

 private:
  void Deflect(Vec2 value);

  Ref<UiRect> background;
  Vec2 StartJostick;            // where the base rests: an anchored position, so that it follows the screen's size
  float currentColorAlpha = 0;  // the speed of the fade
  bool doFade = false;
};

}  // namespace Pelvrin

// A stick with a zone above it: sliding the thumb into that locks running.
class JoystickWithRunField : public Pelvrin::Joystick {
 public:
  Ref<RunField> runField;

  // One frame of fading the zone in.
  void AppearanceRunField();

  void WhenPressed(const Pointer& pointer) override;
  void WhenDragged(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenCreated() override;
  void FadingJoystick() override;
  void ChangeJoystickAlpha(float alpha) override;

 private:
  Ref<Image> imageRunField;
  float current_color_alpha_field = 0;  // the speed of the zone's fade
};

}  // namespace game
