#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace game {

class WeaponGravyGun;

// While it is pressed, turns what the gravity gun holds.
class RotateButton : public Component, public PressHandler {
 public:
  Vec3 dir;  // the axis

  void WhenPressed(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenDisabled() override;
};

// The cross of four rotate buttons.
class RotateButtonsManager : public Component {
 public:
  static inline RunLocal<Ref<RotateButtonsManager>> instance;

  Refs<UiRect> buttons;  // up, right, down, left
  Ref<RotateButton> currentButtton;
  Ref<WeaponGravyGun> gravyGun;
  float speed = 0;

  // Lays the buttons out at this distance from the middle, in canvas units.
  void SetLenght(float value);
  float Lenght() const { return lenght; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  float lenght = 0;
  Ref<Camera> camera;
};

}  // namespace game
