#pragma once

#include <optional>

#include "combat/modules/module_manager.h"
#include "engine/core/color.h"

namespace engine {
class Body;
class Camera;
struct QueryFilter;
}  // namespace engine

namespace game::Ulvard::inline CameraSystem {
class CameraTarget;
}

namespace game::Ulvard::Terrolan {

class HUDCursor;
class IAimer;
class TargetSelector;
class Trackable;
class Tracker;
class UIColorManager;
class Weapons;

// Makes every mounted weapon converge on what the pilot is pointing at. When that is close to where the selected
// target should be led, it aims there instead.
class AimController : public ModuleManager {
 public:
  Ref<SceneObject> aimOrigin;
  bool useCameraAsRaycastOrigin = true;
  Ref<CameraTarget> cameraTarget;
  bool cursorAimingEnabled = true;
  Ref<HUDCursor> cursor;
  LayerMask raycastAimMask = kAllLayers;
  bool ignoreTriggerColliders = true;
  Ref<SceneObject> aimPositionMarker;

  bool aimAssist = true;
  float aimAssistAngle = 3.3f;  // degrees
  float aimAssistRange = 1000;
  Ref<UIColorManager> hudCursorColorManager;
  Color noAimAssistColor = kWhite;
  Color aimAssistColor{1, 0, 0, 1};

  // Pointing at a tracked target selects it.
  bool aimTargetSelectionEnabled = true;
  float targetSelectionAngle = 3;  // degrees

  Ref<Tracker> tracker;
  Ref<TargetSelector> targetSelector;
  Ref<Weapons> weapons;
  Ref<Body> m_Rigidbody;

  virtual void FillFromHierarchy();
  virtual void OnCameraFollowing(Ref<Camera> camera);
  // Whether nothing but its own vehicle and the target lies between the aim origin and that position.
  bool HasLineOfSight(Vec3 targetPosition, const Trackable& target) const;

 protected:
  void WhenCreated() override;
  void EachFrame() override { Aim(); }
  void OnModuleMounted(Module& mounted) override;
  void OnModuleUnmounted(Module& unmounted) override;

  virtual void Aim();
  // Where to aim, if the assist takes over.
  virtual std::optional<Vec3> UpdateAimAssist(Vec3 aimDirection, Ref<Trackable> target);

 private:
  std::optional<Vec3> AssistedPoint(Vec3 aimDirection, const Trackable& target) const;
  void SelectTargetAlong(const Ray& aim);
  Vec3 AimPoint(const Ray& aim);
  bool IsOwn(Ref<Body> body) const { return body && body == m_Rigidbody; }

  Refs<IAimer> aimers;
};

}  // namespace game::Ulvard::Terrolan
