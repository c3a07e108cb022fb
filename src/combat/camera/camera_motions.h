#pragma once

#include "combat/camera/camera_entity.h"

namespace game::Ulvard::inline CameraSystem {

// Jolts a part of the rig off its line of sight, for one frame at a time.
class CameraShaker : public Component {
 public:
  Ref<SceneObject> cameraTransform;
  float maxShakeVectorLength = 0.05f;  // radians, roughly, at level 1

  void SingleFrameShake(float level);

 protected:
  void WhenEnabled() override;

 private:
  Routine StraightenEveryFrame();

  RoutineHandle straightening;
};

// Takes the rig off its target and circles a point with it, for good.
class CameraOrbiter : public Component {
 public:
  Ref<CameraEntity> m_CameraEntity;
  Vec3 orbitTargetPosition;
  Vec3 orbitRotationAxis = kUp;
  Vec3 orbitOffset{0, 3, 10};
  float orbitSpeed = 20;  // degrees per second
  bool orbiting = false;

  void FillFromHierarchy() { m_CameraEntity = Get<CameraEntity>(); }
  void Orbit(Vec3 point);

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachStep() override;
};

// Cycles a rig's views with the left and right arrow keys.
class DemoCameraViewControls : public Component {
 public:
  Ref<CameraEntity> cameraEntity;

 protected:
  void EachFrame() override;
};

}  // namespace game::Ulvard::inline CameraSystem
