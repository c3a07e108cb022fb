/*
 * A ray is cast from the position recorded at the last scan, as long as the distance to the
 * present one. A hit moves the object to the point struck, stops further scans and tells the
 * listeners before any actor is hurt. Enabling the object again arms it afresh.
 */
#include "combat/projectiles/collision_scanner.h"

#include "combat/origin/floating_origin_object.h"
#include "combat/pooling/object_pool.h"
#include "combat/units/shot_hits.h"

namespace game::Ulvard::Terrolan {

void CollisionScanner::WhenCreated() { FollowOriginShifts(*this, lastPosition); }

void CollisionScanner::WhenEnabled() {
  SetHitScanEnabled();
  // Without this the first ray after enabling would start wherever the previous use had ended.
  UpdateLastPos();
}

void CollisionScanner::EachFrame() {
  if (hitScanIntervalType == HitScanIntervalType::FrameInterval && frameCountSinceLastScan >= hitScanFrameInterval) {
    DoHitScan();
    frameCountSinceLastScan = 0;
  } else if (hitScanIntervalType == HitScanIntervalType::TimeInterval &&
             clocks::Now() - lastHitScanTime > hitScanTimeInterval) {
    DoHitScan();
    lastHitScanTime = clocks::Now();
  }
  // The count restarts at 0 and is raised in the same frame, so an interval of 3 scans on every
  // third frame.
  ++frameCountSinceLastScan;
}

void CollisionScanner::DoHitScan() {
  if (disabled) return;
  const auto hit =
      CastShot({lastPosition, Object().Forward()}, Distance(lastPosition, Position()),
               ShotFilter(hitMask, ignoreTriggerColliders), ignoreHierarchyCollision ? rootTransform : nullptr);
  if (hit) Strike(*hit);
  UpdateLastPos();
}

void CollisionScanner::Strike(const RayHit& hit) {
  Object().SetPosition(hit.point);
  // Comes before the signal, so that a listener that asks for a scan gets no second hit.
  SetHitScanDisabled();
  onHitDetected.Raise(hit);
  const bool struckEnemy = hit.Object().tag == tag::kEnemy;
  HurtActor(hit, kActorDamage);
  if (!struckEnemy) return;
  if (const Ref<ObjectPool> pool = GetInParents<ObjectPool>()) pool->Abandon(Object());
  Object().Destroy();
}

}  // namespace game::Ulvard::Terrolan
