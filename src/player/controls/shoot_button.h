#pragma once

#include "app/game.h"
#include "engine/ui/pointer.h"
#include "player/weapons/fire_button_pressed_state.h"

namespace game {

class GravyButton;
class LookJoystick;
class WeaponGravyGun;

// Whose trigger a fire button pulls; Default is the weapon in hand.
enum class WeaponType { Default, Ship, Turret };

// A fire button. It sits inside a look area and follows the finger, so that one thumb can shoot and aim. The gravity
// gun's button derives from it, and grabs instead of firing once it has set `_gravyButton` to itself.
class ShootButton : public Component, public PressHandler {
 public:
  // Ahead of the character, so that a shot is counted in the frame that shows its recoil.
  static constexpr int kCallOrder = -10;

  // The one tagged "ShootButton".
  static inline RunLocal<Ref<ShootButton>> instance;
  static inline RunLocal<Signal<FireButtonPressedState>> OnAction;

  WeaponType weaponType = WeaponType::Default;
  Ref<WeaponGravyGun> gravyGun;  // optional on a plain fire button
  bool _pressed = false;

  ShootButton() { callOrder = kCallOrder; }

  // As if the finger had lifted.
  void Release();

  void WhenPressed(const Pointer& pointer) override;
  void WhenReleased(const Pointer& pointer) override;

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhenDisabled() override;

  Ref<GravyButton> _gravyButton;

 private:
  void SetTrigger(bool pulled) const;
  void TryActivaateEnemies() const;

  Ref<LookJoystick> _lookJoystick;
  Vec2 _defaultPosition;  // anchored, so that it holds when the screen changes size
  Pointer _eventData;
};

}  // namespace game
