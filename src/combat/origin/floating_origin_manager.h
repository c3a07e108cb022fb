#pragma once

#include "combat/scene_service.h"

namespace game::Ulvard::inline FloatingOriginSystem {

class FloatingOriginObject;

// Keeps positions precise in a vast scene: when the focus strays too far from the origin, everything registered is
// moved by the same offset so that the focus is at the origin again.
class FloatingOriginManager : public SceneService<FloatingOriginManager> {
 public:
  bool activated = true;
  Ref<SceneObject> focusedTransform;
  bool useFirstCameraEntityInScene = true;  // as the focus, when none is set
  float maxDistanceFromCenter = 1000;

  // With the offset, for whatever remembers a place in the world.
  Signal<Vec3> Shifted;

  void FillFromHierarchy();
  virtual void Register(FloatingOriginObject& object);
  virtual void Deregister(FloatingOriginObject& object);
  virtual void ShiftScene();

  // Where the origin of the unshifted scene now lies.
  Vec3 FloatingOriginPosition() const { return floatingOriginPosition; }
  // Where the focus is in the unshifted scene.
  Vec3 FocusedTransformFloatingPosition() const { return focusedTransform->Position() - floatingOriginPosition; }

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  Vec3 floatingOriginPosition;
  Refs<FloatingOriginObject> floatingOriginObjects;
};

}  // namespace game::Ulvard::inline FloatingOriginSystem
