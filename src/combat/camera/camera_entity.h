#pragma once

#include "combat/camera/camera_target.h"

namespace game::Ulvard::inline CameraSystem {

class CameraController;

struct SecondaryCameraViewSettings {
  Asset<CameraView> view;
  bool copyFieldOfView = false;
};

// An extra camera of a rig, which keeps the main camera's field of view in chosen views.
class SecondaryCamera : public Component {
 public:
  Ref<CameraEntity> cameraEntity;
  std::vector<SecondaryCameraViewSettings> viewSettings;

  void OnFieldOfViewChanged(float degrees);

 protected:
  void WhenCreated() override;

 private:
  Ref<Camera> m_Camera;
};

// The camera rig. It follows one CameraTarget from one of that target's anchors, and stays in front of whatever comes
// between them. It moves itself unless a CameraController under it accepts the target.
class CameraEntity : public Component {
 public:
  Ref<CameraSystem::CameraTarget> startingCameraTarget;
  Ref<Camera> mainCamera;
  bool cameraCollisionEnabled = true;
  float defaultFieldOfView = 0;  // degrees
  Refs<SecondaryCamera> secondaryCameras;
  Asset<CameraView> startingView;
  Signal<Ref<CameraSystem::CameraTarget>> onCameraTargetChanged;  // not raised for a change to none
  Signal<Ref<CameraViewTarget>> onCameraViewTargetChanged;

  // Takes the camera and its field of view.
  virtual void FillFromHierarchy();

  virtual bool CameraControlEnabled() const { return cameraControlEnabled; }
  // Reaches the controllers too.
  virtual void SetCameraControlEnabled(bool enable);

  virtual void SetCameraTarget(Ref<CameraSystem::CameraTarget> target);
  virtual void CycleCameraView(bool forward);
  virtual void SetCameraViewTarget(Ref<CameraViewTarget> anchor);
  // Falls back on the target's first anchor.
  virtual void SetView(const Asset<CameraView>& view);
  virtual void SetFieldOfView(float degrees);

  Ref<CameraSystem::CameraTarget> CameraTarget() const { return cameraTarget; }
  Ref<CameraViewTarget> CurrentViewTarget() const { return currentViewTarget; }
  bool HasCameraViewTarget() const { return static_cast<bool>(currentViewTarget); }
  Asset<CameraView> CurrentView() const { return currentViewTarget ? currentViewTarget->cameraView : nullptr; }

  // The moves of following, for controllers to share. Without an anchor they do nothing.
  void FollowInFrame();
  void FollowInStep();
  void ApplyPoseLocks();
  void ApplyForwardLock();
  void ApplyLocks();

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void WhenEnabled() override { collisionCoroutine = Start(CameraCollisionCoroutine()); }
  void WhenDisabled() override { collisionCoroutine.Stop(); }
  void EachFrame() override;
  void EachStep() override;
  void AfterMovement() override;

  virtual void CameraControlUpdate() { FollowInFrame(); }
  virtual void CameraControlFixedUpdate() { FollowInStep(); }
  virtual void CameraControlLateUpdate() { ApplyLocks(); }

 private:
  bool MovesItself() const { return !controllerOverriding && cameraControlEnabled && cameraTarget; }
  void ReleaseTarget();
  void EaseTowardsAnchor();
  Routine CameraCollisionCoroutine();
  void StayInFrontOfObstacles();

  Ref<CameraSystem::CameraTarget> cameraTarget;
  Ref<CameraViewTarget> currentViewTarget;
  Refs<CameraController> cameraControllers;
  RoutineHandle collisionCoroutine;
  bool cameraControlEnabled = true;
  bool controllerOverriding = false;
};

// Moves the rig above it for the targets that it accepts. By itself it accepts all, and follows as the rig would.
class CameraController : public Component {
 public:
  Asset<CameraView> startingView;
  bool defaultToFirstAvailableView = true;
  bool controllerEnabled = false;  // the rig sets it

  // For the rig to call.
  virtual void SetCamera(CameraEntity& entity);
  virtual void OnCameraTargetChanged(Ref<CameraTarget> target);

  // Whether it has accepted the rig's target.
  bool Initialized() const { return initialized; }

 protected:
  void EachStep() override;
  void EachFrame() override;
  void AfterMovement() override;

  virtual bool Initialize(CameraTarget&) { return true; }
  virtual void OnCameraViewTargetChanged(Ref<CameraViewTarget> anchor);
  virtual void CameraControllerFixedUpdate() { cameraEntity->FollowInStep(); }
  virtual void CameraControllerUpdate() { cameraEntity->FollowInFrame(); }
  virtual void CameraControllerLateUpdate() { cameraEntity->ApplyLocks(); }

  Ref<CameraEntity> cameraEntity;

 private:
  bool IsInCharge() const { return initialized && controllerEnabled && cameraEntity && cameraEntity->CameraTarget(); }

  bool initialized = false;
};

}  // namespace game::Ulvard::inline CameraSystem
