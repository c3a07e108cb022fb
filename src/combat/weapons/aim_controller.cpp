/*
 * Turns the pilot's line of sight into one point each frame and sends it to the mounted aimers and
 * the marker. The ray starts at aimOrigin, which follows the camera if so set, and runs along the
 * cursor or straight ahead. Aim first lets the ray pick a target, then asks AimPoint for the
 * place: the assisted lead point if the selected target passes the tests, or else what the ray
 * hits.
 */
#include "combat/weapons/aim_controller.h"

#include "combat/camera/camera_target.h"
#include "combat/hud/hud_cursor.h"
#include "combat/hud/ui_color_manager.h"
#include "combat/targeting/target_selector.h"
#include "combat/tracking/tracker.h"
#include "combat/units/shot_hits.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons.h"
#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {

void AimController::FillFromHierarchy() {
  aimOrigin = Object();
  raycastAimMask = kAllLayers;
  tracker = GetInChildren<Tracker>();
  targetSelector = GetInChildren<TargetSelector>();
  weapons = GetInChildren<Weapons>();
  m_Rigidbody = GetInParents<Body>();
  cameraTarget = GetInChildren<CameraTarget>();
}

void AimController::WhenCreated() {
  ModuleManager::WhenCreated();
  if (cameraTarget) cameraTarget->onCameraTargeting.Listen(*this, &AimController::OnCameraFollowing);
}

void AimController::OnCameraFollowing(Ref<Camera> camera) {
  // A vehicle that the camera has left must not go on aiming wherever that looks.
  if (useCameraAsRaycastOrigin) aimOrigin = camera ? camera->Object() : Object();
}

void AimController::OnModuleMounted(Module& mounted) {
  // A module mounted twice must not be aimed twice, and modules without an aimer are passed over.
  if (const Ref<IAimer> aimer = mounted.Get<IAimer>()) AddUnique(aimers, aimer);
}

void AimController::OnModuleUnmounted(Module& unmounted) { Remove(aimers, unmounted.Get<IAimer>()); }

void AimController::Aim() {
  if (!aimOrigin) return;
  const Ray aim{aimOrigin->Position(), cursorAimingEnabled && cursor ? cursor->AimDirection() : aimOrigin->Forward()};
  if (aimTargetSelectionEnabled && targetSelector && tracker) SelectTargetAlong(aim);
  const Vec3 point = AimPoint(aim);
  for (IAimer& aimer : Alive(aimers)) aimer.Aim(point);
  if (aimPositionMarker) aimPositionMarker->SetPosition(point);
}

void AimController::SelectTargetAlong(const Ray& aim) {
  const auto isPointedAt = [&](Ref<Trackable> target) {
    return target && Angle(aim.direction, target->Position() - aim.origin) < targetSelectionAngle;
  };
  // The first match in the tracker's order wins, not the closest to the ray: with targets 2.5 and
  // 1 degrees off, in that order, the first is selected. Without a match the old selection stays.
  const auto found = std::ranges::find_if(tracker->Targets(), isPointedAt);
  if (found != tracker->Targets().end()) targetSelector->Select(*found);
}

Vec3 AimController::AimPoint(const Ray& aim) {
  constexpr float kConvergenceDistance = 100;
  // With no selector there is neither assist nor raycast, just a fixed point ahead.
  if (!targetSelector) return aim.At(kConvergenceDistance);
  if (const auto assisted = UpdateAimAssist(aim.direction, targetSelector->SelectedTarget())) return *assisted;
  const auto hit = CastShot(aim, aimAssistRange, ShotFilter(raycastAimMask, ignoreTriggerColliders),
                            m_Rigidbody ? &m_Rigidbody->Object() : nullptr);
  return hit ? hit->point : aim.At(aimAssistRange);
}

std::optional<Vec3> AimController::UpdateAimAssist(Vec3 aimDirection, Ref<Trackable> target) {
  const std::optional<Vec3> aimPosition = aimAssist && target ? AssistedPoint(aimDirection, *target) : std::nullopt;
  // The colour is set on both outcomes, so the cursor changes back as soon as the assist lapses or
  // the target is gone.
  if (hudCursorColorManager) hudCursorColorManager->SetColor(aimPosition ? aimAssistColor : noAimAssistColor);
  return aimPosition;
}

std::optional<Vec3> AimController::AssistedPoint(Vec3 aimDirection, const Trackable& target) const {
  const Vec3 point =
      weapons ? weapons->GetAverageLeadTargetPosition(target.WorldCenter(), target.Velocity()) : target.Position();
  const Vec3 toPoint = point - aimOrigin->Position();
  // The angle is taken to the lead point, not to the target itself. By default a point 200 away
  // and 2 degrees off passes, and one 4 degrees off fails. The raycast comes last, for points that
  // pass both tests.
  if (Length(toPoint) > aimAssistRange || Angle(aimDirection, toPoint) > aimAssistAngle) return std::nullopt;
  return HasLineOfSight(point, target) ? std::optional(point) : std::nullopt;
}

bool AimController::HasLineOfSight(Vec3 targetPosition, const Trackable& target) const {
  constexpr float kTolerance = 0.0001f;
  const Ray ray{aimOrigin->Position(), targetPosition - aimOrigin->Position()};
  const float distance = Length(ray.direction);
  for (const RayHit& hit : physics::CastRayAll(ray, distance, ShotFilter(raycastAimMask, ignoreTriggerColliders))) {
    const bool isTarget = hit.body && hit.body == target.m_Rigidbody;
    // Hits without a body, such as plain scenery, count as obstacles. One at the aimed point
    // itself does not block: for a point 50 away, a hit at 50 leaves the line clear and a hit at
    // 40 blocks it.
    if (!IsOwn(hit.body) && !isTarget) return distance - kTolerance <= hit.distance;
  }
  return true;
}

}  // namespace game::Ulvard::Terrolan
