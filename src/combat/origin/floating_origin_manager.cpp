/*
 * Moves the scene back around the origin once the focus is more than maxDistanceFromCenter away.
 * Objects add and remove themselves through Register and Deregister, and each frame may trigger
 * one ShiftScene. That runs in a fixed order: all objects note their positions, the offset is
 * taken, they move, and listeners hear of it last.
 */
#include "combat/origin/floating_origin_manager.h"

#include "combat/camera/camera_entity.h"
#include "combat/origin/floating_origin_object.h"
#include "engine/physics/carry.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"

namespace game::Ulvard::inline FloatingOriginSystem {

void FloatingOriginManager::FillFromHierarchy() {
  if (const Ref<Camera> camera = Camera::Main()) focusedTransform = camera->Object();
}

void FloatingOriginManager::Register(FloatingOriginObject& object) { AddUnique(floatingOriginObjects, object); }

void FloatingOriginManager::Deregister(FloatingOriginObject& object) { Remove(floatingOriginObjects, object); }

void FloatingOriginManager::WhenStarted() {
  if (focusedTransform || !useFirstCameraEntityInScene) return;
  if (const Ref<CameraEntity> rig = Find<CameraEntity>()) focusedTransform = rig->Object();
}

void FloatingOriginManager::EachFrame() {
  if (activated && focusedTransform && Length(focusedTransform->Position()) > maxDistanceFromCenter) ShiftScene();
}

void FloatingOriginManager::ShiftScene() {
  const Alive objects(floatingOriginObjects);
  for (FloatingOriginObject& object : objects) object.OnPreOriginShift();
  // Taken once, before anything moves. A focus at x = 1200 gives a shift of -1200, and its place
  // in the unshifted scene is still 0 - (-1200) = 1200.
  const Vec3 shift = -focusedTransform->Position();
  floatingOriginPosition += shift;
  for (FloatingOriginObject& object : objects) object.OnPostOriginShift(shift);
  // Last, since it may be under something that has just carried it there.
  physics::Carry(*focusedTransform, -focusedTransform->Position());
  Shifted.Raise(shift);
}

}  // namespace game::Ulvard::inline FloatingOriginSystem
