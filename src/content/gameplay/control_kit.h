#pragma once

#include "content/kit/screen.h"
#include "player/controls/joystick.h"
#include "player/controls/look_joystick.h"
#include "player/controls/shoot_button.h"

namespace game {
class ViewController;
}

// The on-screen controls that walking, tanks, the spaceship and the turret share, each with what lets a keyboard, a
// mouse and a gamepad work it. Add the look area first, so that it lies behind the rest.
namespace content {

// The whole screen. While it is active on a desktop it captures the mouse, which turns it, as the right stick does.
LookJoystick& AddLookArea(SceneObject& parent, std::string name = "Look");

// "Move", at the bottom left, worked by W A S D and the left stick. The floating and dynamic ones appear under the
// finger, and show a faint ring while they rest.
FixedJoystick& AddFixedStick(SceneObject& parent);
FloatingJoystick& AddFloatingStick(SceneObject& parent);
DynamicJoystick& AddDynamicStick(SceneObject& parent);

// The face of "Fire", at the bottom right, pressed by the left mouse button and the right trigger.
SceneObject& AddFirePad(SceneObject& parent);
// That face as a button of the look area.
ShootButton& AddFireButton(LookJoystick& lookArea, WeaponType weaponType);

// "Exit", at the right edge: it puts the player back on foot, as do Enter and a long press of select.
void AddExitButton(SceneObject& hud, ViewController& view);

// For a rig with a stick of its own making: a ring with a knob in it, which are given back.
struct StickFace {
  UiRect& ring;
  UiRect& knob;
};
StickFace AddStickFace(SceneObject& parent, std::string name, Place place);

}  // namespace content
