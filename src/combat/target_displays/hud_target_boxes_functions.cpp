/*
 * Projects world points and target bounds into a viewport whose middle is the origin and whose
 * edges lie half a unit away, then finds border places for marks that are out of view. Positions
 * and sizes share one projection, so they agree.
 */
#include "combat/target_displays/hud_target_boxes_functions.h"

#include "combat/tracking/trackable.h"
#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {
namespace {

// Dividing by the absolute depth keeps a point behind the eye on its own side, and the tiny floor
// avoids division by zero in the eye's plane.
Vec3 Centered(Vec3 worldPoint, const Viewpoint& view) {
  const Vec3 local = Inverse(view.eye.rotation) * (worldPoint - view.eye.position);
  return {Vec2(local) / (2 * std::max(std::abs(local.z), kTinyLength) * view.spread), local.z};
}

}  // namespace

Vec3 HUDTargetBoxesFunctions::GetViewportPosition(Vec3 worldPoint, const Camera& camera, bool centered) {
  return Centered(worldPoint, camera.View()) + (centered ? kZero : Vec3{0.5f, 0.5f, 0});
}

Vec2 HUDTargetBoxesFunctions::GetViewportSize(const Trackable& target, const Camera& camera, const Rect& limit) {
  constexpr Vec3 kCorners[] = {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1},
                               {1, -1, -1},  {1, -1, 1},  {1, 1, -1},  {1, 1, 1}};
  const Viewpoint view = camera.View();
  const Bounds& bounds = target.trackingBounds;
  Vec2 min(kInfinity), max(-kInfinity);
  for (const Vec3& corner : kCorners) {
    const Vec2 point = Centered(target.Object().PointToWorld(bounds.center + corner * bounds.extents), view);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return glm::min(max - min, limit.size);
}

ScreenMark HUDTargetBoxesFunctions::ClampToBorder(Vec3 position, const Rect& border) {
  const Vec2 point = position;
  const float angle = std::atan2(point.y, point.x) * kRadToDeg;
  if (position.z > 0 && border.Contains(point)) return {position, angle};
  const Vec2 reach = glm::max(glm::abs(point), kTinyLength);
  // The nearer edge decides, and the border must be centred on the origin. With a maximum of (0.5,
  // 0.5), point (1, 0.25) gives scales 0.5 and 2, and lands on (0.5, 0.125).
  const Vec2 scaleToEdges = border.Max() / reach;
  return {{point * std::min(scaleToEdges.x, scaleToEdges.y), 0}, angle};
}

}  // namespace game::Ulvard::Terrolan
