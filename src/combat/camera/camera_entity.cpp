/*
 * Runs a camera rig that looks at one target at a time through the view anchors in that target's
 * hierarchy. SetCameraTarget releases the old target, offers the new one to the controllers, and
 * picks a view itself if none of them takes it. Selecting an anchor places the rig and raises an
 * event that the controllers listen to. After that, the per-frame and per-step methods ease the
 * rig toward the anchor, apply its locks and pull it in front of obstacles.
 */
#include "combat/camera/camera_entity.h"

#include "combat/utilities/raycast_hit_comparer.h"
#include "engine/render/camera.h"

namespace game::Ulvard::inline CameraSystem {

void SecondaryCamera::WhenCreated() { m_Camera = Get<Camera>(); }

void SecondaryCamera::OnFieldOfViewChanged(float degrees) {
  for (const SecondaryCameraViewSettings& settings : viewSettings) {
    // The main camera's angle is copied only for views whose settings ask for it; in other views
    // this camera keeps the angle it has.
    if (m_Camera && settings.copyFieldOfView && settings.view == cameraEntity->CurrentView()) {
      m_Camera->fieldOfView = degrees;
    }
  }
}

void CameraEntity::FillFromHierarchy() {
  // Starts at the parent, if there is one, so a camera beside the rig is found as well as one
  // below it.
  mainCamera = (Object().Parent() ? *Object().Parent() : Object()).GetInChildren<Camera>();
  if (!mainCamera) mainCamera = Camera::Main();
  if (mainCamera) defaultFieldOfView = mainCamera->fieldOfView;
}

void CameraEntity::WhenCreated() {
  cameraControllers = GetAllInChildren<CameraController>();
  // Needs the controller list from the line above, and brings the controllers in line with the
  // flag as it was configured.
  SetCameraControlEnabled(cameraControlEnabled);
  for (CameraController& controller : Alive(cameraControllers)) controller.SetCamera(*this);
  for (SecondaryCamera& secondary : Alive(secondaryCameras)) secondary.cameraEntity = *this;
}

void CameraEntity::WhenStarted() {
  if (startingCameraTarget) SetCameraTarget(startingCameraTarget);
}

void CameraEntity::SetCameraControlEnabled(bool enable) {
  cameraControlEnabled = enable;
  for (CameraController& controller : Alive(cameraControllers)) controller.controllerEnabled = enable;
}

void CameraEntity::SetCameraTarget(Ref<CameraSystem::CameraTarget> target) {
  if (target == cameraTarget) return;
  // Runs before the null check, so passing null detaches the camera from its present target.
  ReleaseTarget();
  if (!target) return;

  cameraTarget = target;
  target->SetCamera(*this);
  // The target is kept even so, but with no anchor selected the follow and lock methods do
  // nothing.
  if (target->CameraViewTargets().empty()) {
    log::Warning("No Camera View Target components found in camera target object's hierarchy, please add one or more.");
  }
  for (CameraController& controller : Alive(cameraControllers)) {
    controller.OnCameraTargetChanged(target);
    // One controller that accepts the target is enough to leave the choice of view to the
    // controllers.
    controllerOverriding |= controller.Initialized();
  }
  if (!controllerOverriding) {
    if (startingView) {
      SetView(startingView);
    } else {
      SetCameraViewTarget(ElementOr(target->CameraViewTargets(), 0));
    }
  }
  // Raised after the view is chosen, so listeners can read it. Releasing with null does not raise
  // it.
  onCameraTargetChanged.Raise(target);
}

void CameraEntity::ReleaseTarget() {
  // Leaves the old anchor's hierarchy first, so the rig no longer moves with that target.
  Object().SetParent(nullptr);
  // A null target makes the controllers uninitialized, so they stop reacting to anchor changes.
  for (CameraController& controller : Alive(cameraControllers)) controller.OnCameraTargetChanged(nullptr);
  controllerOverriding = false;
  currentViewTarget = nullptr;
  if (cameraTarget) cameraTarget->SetCamera(nullptr);
  cameraTarget = nullptr;
}

void CameraEntity::CycleCameraView(bool forward) {
  if (!cameraTarget) return;
  const Refs<CameraViewTarget>& anchors = cameraTarget->CameraViewTargets();
  const int index = IndexOf(anchors, currentViewTarget) + (forward ? 1 : -1);
  // Wraps at both ends: with three anchors, forward from 2 gives 3 and so 0, and back from 0 gives
  // -1 and so 2. With no anchors the result is null, which SetCameraViewTarget ignores.
  SetCameraViewTarget(ElementOr(anchors, index < 0 ? Count(anchors) - 1 : index < Count(anchors) ? index : 0));
}

void CameraEntity::SetCameraViewTarget(Ref<CameraViewTarget> anchor) {
  if (!anchor) return;
  currentViewTarget = anchor;
  // A parented rig sits exactly on the anchor and is carried by it. Otherwise it is placed there
  // once, and keeping up is left to the follow methods.
  if (anchor->parentCameraOnSelected) {
    Object().SetParent(anchor->Object());
    Object().SetLocalPose(kZero, kNoRotation);
  } else {
    Object().SetParent(nullptr);
    Object().SetPose(anchor->Position(), anchor->Rotation());
  }
  anchor->onSelected.Raise();
  onCameraViewTargetChanged.Raise(anchor);
}

void CameraEntity::SetView(const Asset<CameraView>& view) {
  if (!view || !cameraTarget) return;
  for (CameraViewTarget& anchor : Alive(cameraTarget->CameraViewTargets())) {
    if (anchor.cameraView == view) return SetCameraViewTarget(anchor);
  }
  // No anchor has the wanted view, so the first one stands in, with a warning, rather than leaving
  // the camera where it was.
  const Ref<CameraViewTarget> first = ElementOr(cameraTarget->CameraViewTargets(), 0);
  if (!first) {
    log::Warning(
        "No Camera View Target found on the camera target object, camera will not work. Please add one or more "
        "CameraViewTarget components to the camera target object's hierarchy.");
    return;
  }
  SetCameraViewTarget(first);
  log::Warning("No CameraViewTarget found for Camera View type {}. Defaulting to {}", view->m_ID,
               first->cameraView ? first->cameraView->m_ID : "");
}

void CameraEntity::SetFieldOfView(float degrees) { mainCamera->fieldOfView = degrees; }

void CameraEntity::EachFrame() {
  // Sent on each frame, so secondary cameras pick up a change of angle or of view without being
  // told.
  for (SecondaryCamera& secondary : Alive(secondaryCameras)) secondary.OnFieldOfViewChanged(mainCamera->fieldOfView);
  if (MovesItself()) CameraControlUpdate();
}

void CameraEntity::EachStep() {
  if (MovesItself()) CameraControlFixedUpdate();
}

void CameraEntity::AfterMovement() {
  if (MovesItself()) CameraControlLateUpdate();
}

void CameraEntity::FollowInFrame() {
  // This and FollowInStep split the work by whether the target has a rigid body, so a target is
  // followed by one of them and not eased twice. A body moves in physics steps, and following it
  // per frame would make it jitter in view.
  if (currentViewTarget && cameraTarget && !cameraTarget->Rigidbody()) EaseTowardsAnchor();
}

void CameraEntity::FollowInStep() {
  if (currentViewTarget && cameraTarget && cameraTarget->Rigidbody()) EaseTowardsAnchor();
}

void CameraEntity::EaseTowardsAnchor() {
  const CameraViewTarget& anchor = *currentViewTarget;
  // The strengths are shares of the remaining gap per call, not per second: at 0.1 a gap of 10
  // shrinks to 9, then 8.1, and at 1 the rig snaps to the anchor.
  Object().SetPose(Lerp(Position(), anchor.Position(), anchor.positionFollowStrength),
                   Slerp(Rotation(), anchor.Rotation(), anchor.rotationFollowStrength));
}

void CameraEntity::ApplyPoseLocks() {
  if (!currentViewTarget) return;
  if (currentViewTarget->lockPosition) Object().SetPosition(currentViewTarget->Position());
  if (currentViewTarget->lockRotation) Object().SetRotation(currentViewTarget->Rotation());
}

void CameraEntity::ApplyForwardLock() {
  if (!currentViewTarget || !currentViewTarget->lockCameraForwardVector) return;
  // Takes the anchor's forward but the rig's own up, so the rig keeps its roll.
  Object().SetRotation(LookRotation(currentViewTarget->Object().Forward(), Object().Up()));
}

void CameraEntity::ApplyLocks() {
  ApplyPoseLocks();
  ApplyForwardLock();
  // Last, because it rebuilds the rotation from the final forward direction alone and so drops any
  // roll that the earlier locks left.
  if (currentViewTarget && currentViewTarget->lockCameraUpright) Object().SetRotation(LookRotation(Object().Forward()));
}

Routine CameraEntity::CameraCollisionCoroutine() {
  while (true) {
    // Waiting at the top of the loop means that the coroutine yields even when the check below
    // fails; without it the loop would never hand back control.
    co_await NextStep();
    if (cameraCollisionEnabled && cameraTarget && cameraTarget->lookTarget) StayInFrontOfObstacles();
  }
}

void CameraEntity::StayInFrontOfObstacles() {
  constexpr float kProbeRadius = 0.1f;
  const Vec3 from = cameraTarget->lookTarget->Position();
  const Vec3 toRig = Position() - from;
  // So close to the look target there is no usable direction to cast in.
  if (Length(toRig) <= kTinyLength) return;
  std::vector<RayHit> hits =
      physics::CastSphereAll({from, toRig}, kProbeRadius, Length(toRig), {.triggers = Triggers::Ignore});
  const SceneObject* followed = &cameraTarget->Object();
  // The cast starts at the followed object, so its own colliders would be hit and would pull the
  // camera in. They are matched both directly and through their body.
  std::erase_if(hits, [&](const RayHit& hit) {
    return &hit.Object() == followed || (hit.body && &hit.body->Object() == followed);
  });
  // The cast runs outward from the look target, so the rig moves to the hit that the comparer
  // ranks lowest. With no hits it stays where it is.
  if (!hits.empty()) Object().SetPosition(std::ranges::min(hits, RaycastHitComparer()).point);
}

void CameraController::SetCamera(CameraEntity& entity) {
  cameraEntity = entity;
  entity.onCameraViewTargetChanged.Listen(*this, &CameraController::OnCameraViewTargetChanged);
}

void CameraController::OnCameraTargetChanged(Ref<CameraTarget> target) {
  // Set before a view is chosen below, because that choice raises the event that
  // OnCameraViewTargetChanged handles, and the handler ignores it while uninitialized.
  initialized = target && Initialize(*target);
  if (!initialized) return;
  if (startingView) {
    cameraEntity->SetView(startingView);
  } else if (defaultToFirstAvailableView) {
    cameraEntity->SetCameraViewTarget(ElementOr(target->CameraViewTargets(), 0));
  }
}

void CameraController::OnCameraViewTargetChanged(Ref<CameraViewTarget> anchor) {
  // Starts the controller from the anchor's exact pose, with no easing from the previous view.
  if (initialized && anchor) cameraEntity->Object().SetPose(anchor->Position(), anchor->Rotation());
}

void CameraController::EachStep() {
  if (IsInCharge()) CameraControllerFixedUpdate();
}

void CameraController::EachFrame() {
  if (IsInCharge()) CameraControllerUpdate();
}

void CameraController::AfterMovement() {
  if (IsInCharge()) CameraControllerLateUpdate();
}

}  // namespace game::Ulvard::inline CameraSystem
