#pragma once

#include <string>

#include "combat/combat.h"

namespace engine {
class Body;
class Camera;
}  // namespace engine

namespace game::Ulvard::inline CameraSystem {

class CameraEntity;

// A way of seeing something, such as from its cockpit. Views are compared by identity.
struct CameraView {
  std::string m_ID = "Camera View";
};

// Where the camera goes for one view of a CameraTarget, and how tightly it stays there. Strengths are the share of the
// gap that one update closes.
class CameraViewTarget : public Component {
 public:
  int sortingIndex = 0;
  Asset<CameraView> cameraView;
  bool parentCameraOnSelected = false;
  bool lockPosition = false;
  float positionFollowStrength = 0.4f;
  // Metres that a fighter's camera swings sideways for each radian a second of roll and of yaw.
  float spinOffsetCoefficient = 1, yawLateralOffset = 1;
  bool lockCameraForwardVector = true;
  bool lockRotation = false;
  float rotationFollowStrength = 0.08f;
  bool lockCameraUpright = false;
  Signal<> onSelected;

 protected:
  void WhenCreated() override;
};

// A part of a camera target that wants to know which rig follows it.
class ICameraEntityUser {
 public:
  virtual void SetCameraEntity(Ref<CameraEntity> entity) = 0;

 protected:
  ~ICameraEntityUser() = default;
};

// Something that a camera rig can follow. It owns the view anchors under it.
class CameraTarget : public Component {
 public:
  Ref<SceneObject> lookTarget;  // what the camera must keep a clear line to
  // Both are raised with nothing when the camera leaves.
  Signal<Ref<CameraSystem::CameraEntity>> onCameraEntityTargeting;
  Signal<Ref<Camera>> onCameraTargeting;
  Signal<> onCameraFollowing, onCameraStoppedFollowing;

  void FillFromHierarchy() { lookTarget = Object(); }

  // For the rig to call when it starts or stops following.
  virtual void SetCamera(Ref<CameraSystem::CameraEntity> entity);

  Ref<CameraSystem::CameraEntity> CameraEntity() const { return cameraEntity; }
  // By sorting index; equals come in reverse hierarchy order.
  const Refs<CameraViewTarget>& CameraViewTargets() const { return cameraViewTargets; }
  Ref<Body> Rigidbody() const { return m_Rigidbody; }

 protected:
  void WhenCreated() override;

 private:
  Ref<CameraSystem::CameraEntity> cameraEntity;
  Refs<CameraViewTarget> cameraViewTargets;
  Refs<ICameraEntityUser> cameraEntityUsers;
  Ref<Body> m_Rigidbody;
};

}  // namespace game::Ulvard::inline CameraSystem
