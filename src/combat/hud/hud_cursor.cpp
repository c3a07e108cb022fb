/*
 * Puts the reticle at a viewport position, with {0.5, 0.5} as the middle, and works out from it
 * where the pilot aims. On a screen canvas that position becomes an offset from the centre in
 * canvas units; on a world canvas it becomes a point on a ray from the camera. The line is laid
 * after the cursor, because its place, angle and length depend on it.
 */
#include "combat/hud/hud_cursor.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace game::Ulvard::Terrolan {
namespace {

constexpr Vec2 kViewportCenter{0.5f, 0.5f};

}  // namespace

bool HUDCursor::IsOnScreenCanvas() const { return canvas && canvas->space == Canvas::Space::Screen; }

Vec2 HUDCursor::CanvasSize() const { return canvas ? canvas->Get<UiRect>()->Size() : Vec2{}; }

Vec3 HUDCursor::ViewportPosition() const {
  if (!m_Camera) return kForward;
  if (!IsOnScreenCanvas()) return m_Camera->WorldToViewport(cursorRectTransform->Position());
  const Vec2 offset = cursorRectTransform->AnchoredPosition();
  // On a canvas 1600 wide, an offset of 400 gives 0.5 + 0.25 = 0.75. AimDirection uses the 1 as a
  // depth, which puts its point ahead of the camera.
  return {kViewportCenter + Vec2{Ratio(offset.x, CanvasSize().x), Ratio(offset.y, CanvasSize().y)}, 1};
}

Vec3 HUDCursor::AimDirection() const {
  // PlaceInWorld turns the cursor to face the camera, so the way the pilot looks is out of its
  // back.
  if (!m_Camera) return -cursorRectTransform->Object().Forward();
  const Vec3 point =
      IsOnScreenCanvas() ? m_Camera->ViewportToWorld(ViewportPosition()) : cursorRectTransform->Position();
  return Normalized(point - m_Camera->Position());
}

void HUDCursor::SetViewportPosition(Vec3 position) {
  if (IsOnScreenCanvas() || !m_Camera) {
    PlaceOnScreen(position);
  } else {
    PlaceInWorld(position);
  }
}

void HUDCursor::PlaceOnScreen(Vec2 viewportPosition) {
  const Vec2 offset = (viewportPosition - kViewportCenter) * CanvasSize();
  cursorRectTransform->SetAnchoredPosition(offset);
  if (!lineRectTransform) return;
  // An offset of {300, 400} puts the line at {150, 200}, with a length of 500.
  lineRectTransform->SetAnchoredPosition(offset / 2.f);
  lineRectTransform->Object().SetLocalAngles({0, 0, SignedAngle(Vec2{1, 0}, offset)});
  SetLineLength(Length(offset));
}

void HUDCursor::PlaceInWorld(Vec2 viewportPosition) {
  SceneObject& cursor = cursorRectTransform->Object();
  const SceneObject& eye = m_Camera->Object();
  cursor.SetPosition(FloatingPoint(viewportPosition));
  cursor.LookAt(eye.Position(), eye.Up());
  if (!lineRectTransform) return;
  SceneObject& line = lineRectTransform->Object();
  line.SetPosition((FloatingPoint(kViewportCenter) + cursor.Position()) / 2.f);
  // This up vector is at right angles to the way to the cursor, so the line's width runs along
  // that way.
  line.LookAt(eye.Position(), Cross(eye.Forward(), Normalized(cursor.Position() - line.Position())));
  // The line sits halfway, so the full span is twice its distance from the cursor.
  SetLineLength(2 * Distance(cursor.LocalPosition(), line.LocalPosition()));
}

Vec3 HUDCursor::FloatingPoint(Vec2 viewportPosition) const {
  return Ray{m_Camera->Position(), m_Camera->ViewportRay(viewportPosition).direction}.At(worldSpaceDistanceFromCamera);
}

void HUDCursor::SetLineLength(float length) {
  // The object's scale multiplies the width: to span 100 at a scale of 0.5 it has to be 200.
  lineRectTransform->SetSizeDelta(
      {Ratio(length, lineRectTransform->Object().LocalScale().x), lineRectTransform->SizeDelta().y});
}

}  // namespace game::Ulvard::Terrolan
