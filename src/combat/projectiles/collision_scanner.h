#pragma once

#include "combat/modules/module.h"

namespace engine {
struct RayHit;
}  // namespace engine

namespace game::Ulvard::Terrolan {

enum class HitScanIntervalType { FrameInterval, TimeInterval, Manual };

// Finds what a projectile has struck by casting a ray over the way that it has come since the last scan, so that no
// speed lets it pass through anything. It rests after its first hit. It also hurts the sandbox's actors.
class CollisionScanner : public Component, public IRootTransformUser {
 public:
  static constexpr float kActorDamage = 30;

  LayerMask hitMask = kRayLayers;
  bool ignoreTriggerColliders = false;
  bool ignoreHierarchyCollision = true;  // it passes through the vehicle that fired it
  HitScanIntervalType hitScanIntervalType = HitScanIntervalType::FrameInterval;
  int hitScanFrameInterval = 1;
  float hitScanTimeInterval = 0;  // seconds

  Signal<const RayHit&> onHitDetected;

  void SetRootTransform(Ref<SceneObject> root) override { rootTransform = root; }
  void DoHitScan();
  // Forgets the way that it has come.
  void UpdateLastPos() { lastPosition = Position(); }
  void SetHitScanDisabled() { disabled = true; }
  void SetHitScanEnabled() { disabled = false; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

 private:
  void Strike(const RayHit& hit);

  Ref<SceneObject> rootTransform;
  Vec3 lastPosition;
  int frameCountSinceLastScan = 1;
  float lastHitScanTime = 0;
  bool disabled = false;
};

}  // namespace game::Ulvard::Terrolan
