/*
 * Keeps UI rectangles fitted to their parents and converts points between the screen and a
 * rectangle's own space. A change of anchors, pivot or size delta ends in Follow, which passes a
 * new size down through ReshapeChildren, so the subtree is up to date when the setter returns.
 * Canvas drives this from the root by resizing and scaling its own rectangle to the window. Both
 * conversions ask WorldCamera whether world units are already pixels or must go through a camera.
 */
#include "engine/ui/ui_rect.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr Vec2 kNowhere{-1e9f, -1e9f};

}  // namespace

UiRect::UiRect() { callOrder = kEngineOrder; }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  FollowParent();
}

void UiRect::SetPivot(Vec2 newPivot) {
  if (std::exchange(pivot, newPivot) == newPivot) return;
  FollowParent();
  // The size does not depend on the pivot, so Follow alone would not tell the children, yet
  // LocalRect has shifted under them.
  ReshapeChildren();
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint; }

void UiRect::SetAnchoredPosition(Vec2 position) {
  const Vec3 local{anchorPoint + position, Object().LocalPosition().z};
  if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

void UiRect::SetSizeDelta(Vec2 newSize) {
  if (std::exchange(sizeDelta, newSize) != newSize) FollowParent();
}

Vec2 UiRect::ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
  const Vec3 point = Object().PointToWorld({localPoint, 0});
  const Ref<Camera> camera = WorldCamera();
  if (!camera) return point;
  const Vec3 onScreen = camera->WorldToScreen(point);
  return onScreen.z > 0 ? Vec2(onScreen) : kNowhere;
}

// Where the line of sight meets the rectangle's plane, which needs no scale along Z.
Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  const Ref<Camera> camera = WorldCamera();
  const Ray sight = camera ? camera->ScreenRay(screenPoint) : Ray{{screenPoint, 0}, kForward};
  const Vec3 right = Object().VectorToWorld(kRight), up = Object().VectorToWorld(kUp);
  const Vec3 offset = sight.origin - Position();
  const float facing = Dot(Cross(right, up), sight.direction);
  // The plane is ahead only when these two have opposite signs; zero means a sight line along the
  // plane or a camera lying in it.
  if (camera && Dot(Cross(right, up), offset) * facing >= 0) return kNowhere;
  // Solves offset + t * direction = x * right + y * up without finding t. With right (2,0,0), up
  // (0,2,0) and offset (10,0,0), x is 20 / 4 = 5, so the axes' scale is divided out.
  return {Ratio(Dot(Cross(offset, up), sight.direction), facing),
          Ratio(Dot(Cross(right, offset), sight.direction), facing)};
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  const bool hasArea = Cross(Object().VectorToWorld(kRight), Object().VectorToWorld(kUp)) != kZero;
  return hasArea && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void UiRect::FollowParent() {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<UiRect> outer = parent ? parent->Get<UiRect>() : nullptr;
  Follow(outer ? outer->LocalRect() : Rect{});
}

void UiRect::Follow(const Rect& parent) {
  const Vec2 span = anchorMax - anchorMin;
  // Stretched anchors (0,0) to (1,1) in a 200 by 100 parent with its pivot at the centre give an
  // anchor point of -100 + 200 * 0.5 = 0 along X; a size delta of -20 then leaves a width of 180.
  const Vec2 newAnchorPoint = parent.min + parent.size * (anchorMin + span * pivot);
  if (newAnchorPoint != anchorPoint) {
    // Read before the anchor point changes, so the offset survives and the object moves instead.
    const Vec2 position = AnchoredPosition();
    anchorPoint = newAnchorPoint;
    SetAnchoredPosition(position);
  }
  const Vec2 newSize = parent.size * span + sizeDelta;
  if (std::exchange(size, newSize) != newSize) ReshapeChildren();
}

void UiRect::ReshapeChildren() const {
  Object().ForEachChild([this](SceneObject& child) {
    if (const Ref<UiRect> inner = child.Get<UiRect>()) inner->Follow(LocalRect());
  });
}

Ref<Camera> UiRect::WorldCamera() const {
  const Ref<Canvas> canvas = GetInParents<Canvas>();
  if (!canvas || canvas->space == Canvas::Space::Screen) return nullptr;
  return canvas->camera ? canvas->camera : Camera::Main();
}

Canvas::Canvas(int sortingOrder) : sortingOrder(sortingOrder) { callOrder = kEngineOrder - 1; }

float Canvas::ScaleFactor() const {
  if (space == Space::World) return 1;
  // The smaller ratio wins: 2560 by 1080 gives min(2, 1.5) = 1.5, and the canvas becomes about
  // 1707 by 720 units.
  return std::min(Ratio(screen::Size().x, referenceSize.x), Ratio(screen::Size().y, referenceSize.y));
}

void Canvas::FitToScreen() {
  SceneObject& root = Object();
  const Vec2 pixels = screen::Size();
  if (space == Space::World || (pixels == fittedScreen && root.PoseVersion() == fittedPose)) return;
  const float scale = ScaleFactor();
  UiRect& rect = root.GetOrAdd<UiRect>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(pixels * Ratio(1, scale));
  // Dividing by the parent's world scale cancels it, so a unit keeps the intended number of
  // pixels.
  root.SetLocalScale(Ratio(Vec3(scale), root.Parent() ? root.Parent()->WorldScale() : kOne));
  root.SetPose({pixels / 2.f, 0}, kNoRotation);
  fittedScreen = pixels;
  // Taken after the moves above, so that they do not count as a reason to fit again.
  fittedPose = root.PoseVersion();
}

void Canvas::WhenCreated() {
  Object().GetOrAdd<UiRect>();
  FitToScreen();
}

// While disabled it is off the system's list and misses window changes, so it catches up here.
void Canvas::WhenEnabled() {
  ui::System::Current().canvases.push_back(*this);
  FitToScreen();
}

void Canvas::WhenDisabled() { Remove(ui::System::Current().canvases, *this); }

}  // namespace engine
