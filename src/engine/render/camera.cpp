/*
 * Turns a camera's fields and its object's pose into a viewpoint, and converts points between
 * world, viewport and screen. View() brings the fields into range, and its spread, half the view's
 * size one metre ahead, serves both directions of conversion. Cameras join a shared list when
 * enabled and leave it when disabled, and Main() searches that list.
 */
#include "engine/render/camera.h"

#include "engine/platform/application.h"

namespace engine {
namespace {

constexpr float kNarrowestView = 0.01f, kWidestView = 179;  // degrees
constexpr float kClosestClip = 0.001f, kFarthestClip = 1e7f;

RunLocal<Refs<Camera>> runningCameras;

}  // namespace

Camera::Camera() { callOrder = kEngineOrder; }

void Camera::WhenEnabled() { runningCameras->push_back(this); }

void Camera::WhenDisabled() { Remove(*runningCameras, this); }

const Refs<Camera>& Camera::Running() { return *runningCameras; }

Ref<Camera> Camera::Main() {
  for (const Ref<Camera> camera : Running()) {
    if (camera->Object().tag == kMainCameraTag) return camera;
  }
  return nullptr;
}

Vec2 Camera::PixelSize() const {
  // At least one pixel each way, so that Aspect() never divides by zero.
  return glm::max(target ? Vec2(target->width, target->height) : screen::Size(), Vec2(1));
}

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Viewpoint Camera::View() const {
  // For 60 degrees this is tan(30), about 0.577; at 1280x720 the half width is then about 1.026.
  const float halfHeight = std::tan(Clamp(fieldOfView, kNarrowestView, kWidestView) / 2 * kDegToRad);
  const float nearest = std::max(nearClip, kClosestClip);
  return {.eye = {Position(), Rotation()},
          .spread = {halfHeight * Aspect(), halfHeight},
          .nearClip = nearest,
          .farClip = Clamp(farClip, 2 * nearest, kFarthestClip)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Object().DirectionToLocal(point - Position());
  // The view's full size at that depth: with a spread of 1, x = 1 at z = 2 gives 0.5 + 1/4 = 0.75.
  const Vec2 size = View().spread * (2 * local.z);
  return {0.5f + Ratio(local.x, size.x), 0.5f + Ratio(local.y, size.y), local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const { return Position() + OneMetreAhead(Vec2(point)) * point.z; }

Ray Camera::ViewportRay(Vec2 point) const {
  const Vec3 ahead = OneMetreAhead(point);
  return {Position() + ahead * nearClip, Normalized(ahead)};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

bool Camera::Sees(const Bounds& bounds) const { return View().Volume().Touches(bounds); }

Vec3 Camera::OneMetreAhead(Vec2 viewportPoint) const {
  // Z stays 1 and the length is not, so that multiplying by a depth lands on the plane at that
  // depth.
  return Rotation() * Vec3((viewportPoint * 2.f - 1.f) * View().spread, 1);
}

}  // namespace engine
