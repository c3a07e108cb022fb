#pragma once

#include "combat/combat.h"

namespace engine {
class Camera;
}

namespace game::Ulvard::Terrolan {

class Trackable;

// A place on the screen, and the direction in which a mark there points.
struct ScreenMark {
  Vec3 position{};  // in the viewport, from its middle
  float angle = 0;  // degrees anticlockwise from the right
};

// Finds targets in a camera's view.
struct HUDTargetBoxesFunctions {
  // A point behind the camera stays on the side where it lies, and has a negative Z.
  static Vec3 GetViewportPosition(Vec3 worldPoint, const Camera& camera, bool centered = true);
  // How much of the viewport the target's bounds cover, up to the size of `limit`.
  static Vec2 GetViewportSize(const Trackable& target, const Camera& camera, const Rect& limit);
  // Moves a position that is not in view along the line from the middle, onto the border.
  static ScreenMark ClampToBorder(Vec3 position, const Rect& border);
};

}  // namespace game::Ulvard::Terrolan
