/*
 * Draws a box around tracked targets in view and an arrow or a border mark for the rest. An update
 * measures the canvas first, since the later steps rely on those values, and then takes a box for
 * each target and places, sizes and colours it. Positions are viewport fractions measured from the
 * centre of the view, and are turned into canvas offsets or world poses only when an element is
 * aligned. Lead markers come after their box, because on a screen canvas they are placed relative
 * to it.
 */
#include "combat/target_displays/hud_target_boxes.h"

#include "combat/target_displays/lead_target_info.h"
#include "combat/targeting/target_locker.h"
#include "combat/tracking/tracker.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {
namespace {

using Functions = HUDTargetBoxesFunctions;

// A size of 1 by 1 runs from -0.5 to 0.5 on both axes, which matches positions measured from the
// centre.
Rect AroundOrigin(Vec2 size) { return {-size / 2.f, size}; }

}  // namespace

void HUDTargetBoxes::Validate() {
  // An unset component is accepted quietly; one of the wrong type is cleared, so the controller
  // carries on without lead markers.
  if (!leadTargetInfoComponent || leadTargetInfoComponent.As<ILeadTargetInfo>()) return;
  leadTargetInfoComponent = nullptr;
  log::Error("Lead Target Info Script must implement the ILeadTargetInfo interface.");
}

void HUDTargetBoxes::WhenCreated() {
  defaultTargetBoxContainer.prefab = defaultTargetBox;
  HUDComponent::WhenCreated();
  if (!hudCamera) hudCamera = Camera::Main();
  canvasRectTransform = canvas->Get<UiRect>();
  Validate();
  leadTargetInfo = leadTargetInfoComponent.As<ILeadTargetInfo>();
}

void HUDTargetBoxes::UpdateScreenParameters() {
  isWorldSpace = canvas->space == Canvas::Space::World;
  // A canvas is scaled to match the height of its reference size.
  worldSpaceScaleCoefficient = Ratio(1, canvas->referenceSize.y);
  // With coefficients of 0.8 and a canvas 1000 wide, the viewport limits are -0.4 and 0.4, and the
  // canvas limits -400 and 400.
  viewportRect = AroundOrigin(UIViewportCoefficients);
  canvasRect = AroundOrigin(UIViewportCoefficients * canvasRectTransform->Size());
}

void HUDTargetBoxes::OnUpdateHUD() {
  if (!hudCamera) return;
  UpdateScreenParameters();
  RefreshMarks(defaultTargetBoxContainer, targetBoxOverrides, [this] {
    if (!Activated()) return;
    for (const Tracker& tracker : Alive(trackers)) {
      for (Trackable& target : Alive(tracker.Targets())) {
        const Ref<HUDTargetBox> box = NextMark(defaultTargetBoxContainer, targetBoxOverrides, target, canvas->Object());
        if (box) ShowTargetBox(tracker, target, *box);
      }
    }
  });
}

void HUDTargetBoxes::ShowTargetBox(const Tracker& tracker, Trackable& target, HUDTargetBox& box) {
  const Vec3 seenAt =
      Functions::GetViewportPosition(useMeshBoundsCenter ? target.WorldCenter() : target.Position(), *hudCamera);
  // Depth is tested as well, because a point behind the camera can still project inside the
  // rectangle.
  const bool inView = seenAt.z > 0 && viewportRect.Contains(seenAt);
  const ScreenMark mark = inView ? ScreenMark{seenAt} : OffScreenMark(seenAt);
  const float distance = BoxDistance(target);

  box.SetIsSelectedTarget(IsSelectedBy(tracker, target));
  box.SetIsInView(inView);
  box.SetDistance(Distance(tracker.Position(), target.Position()));
  // Growing with distance keeps the apparent size constant: for a reference height of 1000, a box
  // 500 away is scaled by 0.5.
  if (isWorldSpace) box.Object().SetLocalScale(Vec3(distance * worldSpaceScaleCoefficient));
  AlignHUDElement(box.RectTransform(), mark, distance);
  box.SetSize(BoxSize(target));
  box.SetColor(MarkColor(target, teamColors, defaultColor));
  // A target may be held by several lockers of the tracker, and each of them adds its own lock.
  for (const Ref<TargetLocker> locker : tracker.TargetLockers()) {
    if (locker && locker->Target() == target) box.AddLock(*locker);
  }
  ShowLeads(target, box, mark.position, distance);
  box.UpdateTargetBox(target);
}

void HUDTargetBoxes::ShowLeads(const Trackable& target, HUDTargetBox& box, Vec2 boxPosition, float distance) const {
  const ILeadTargetInfo* guns = leadTargetInfo.TryGet();
  // Lead positions belong to the one target the guns are aimed at, so boxes of other targets get
  // no markers.
  if (!guns || guns->Target() != target.Object()) return;
  for (const Vec3& aimPoint : guns->LeadTargetPositions()) {
    const Ref<HUDTargetBox_LeadTargetBoxController> lead = box.GetLeadTargetBox();
    if (!lead) continue;
    AlignHUDElement(*lead->box->Get<UiRect>(), {Functions::GetViewportPosition(aimPoint, *hudCamera)}, distance,
                    boxPosition);
    lead->UpdateLeadTargetBox();
  }
}

ScreenMark HUDTargetBoxes::OffScreenMark(Vec3 position) const {
  if (targetBoxOffScreenMode == TargetBoxOffScreenMode::ClampedToBorder)
    return Functions::ClampToBorder(position, viewportRect);
  // Dividing x by the aspect makes the arrows' path a circle on the screen. With a radius of 0.25
  // and an aspect of 2, x reaches 0.125 and y 0.25, which on a view of 200 by 100 is 25 either
  // way.
  const Vec2 point = Normalized(Vec2(position)) * offscreenArrowsViewportSpaceRadius / Vec2{hudCamera->Aspect(), 1};
  // The angle runs anticlockwise from the right: 0 for a target to the right, 90 for one straight
  // above.
  return {{point, position.z}, std::atan2(point.y, point.x) * kRadToDeg};
}

float HUDTargetBoxes::BoxDistance(const Trackable& target) const {
  // A screen canvas makes no use of the distance, so 0 is only a filler there.
  if (!isWorldSpace) return 0;
  return useTargetWorldPosition ? Distance(hudCamera->Position(), target.Position()) : worldSpaceDistanceFromCamera;
}

Vec2 HUDTargetBoxes::BoxSize(const Trackable& target) const {
  if (!isWorldSpace) return Functions::GetViewportSize(target, *hudCamera, canvasRect) * canvasRectTransform->Size();
  // The box is already scaled by distance times the coefficient, so the distance cancels out and
  // only the coefficient is divided away here. At a reference height of 1000 the spread is
  // multiplied by 2000.
  const Vec2 viewInCanvasUnits = hudCamera->View().spread * Ratio(2, worldSpaceScaleCoefficient);
  return Functions::GetViewportSize(target, *hudCamera, viewportRect) * viewInCanvasUnits;
}

void HUDTargetBoxes::AlignHUDElement(UiRect& element, const ScreenMark& mark, float distance,
                                     Vec2 parentPosition) const {
  const Quat turn = AngleAxis(mark.angle, kForward);
  if (isWorldSpace) {
    // Adding 0.5 moves the origin from the centre of the view to its corner, so (0, 0) becomes
    // (0.5, 0.5).
    const Vec3 position = hudCamera->ViewportToWorld({Vec2(mark.position) + 0.5f, distance});
    element.Object().SetPose(position, LookRotation(position - hudCamera->Position(), hudCamera->Object().Up()) * turn);
  } else {
    // The parent's position is subtracted because a lead marker is offset from its box: an aim
    // point at 0.3 and a box at 0.1 on a canvas 1000 wide give 200.
    element.SetAnchoredPosition((Vec2(mark.position) - parentPosition) * canvasRectTransform->Size());
    element.Object().SetLocalRotation(turn);
  }
}

}  // namespace game::Ulvard::Terrolan
