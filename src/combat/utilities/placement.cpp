/*
 * Independent components that set an object's layer, rotation, scale, parent or velocity. Some act
 * once on creation or when called, while CopyTransform and RigidbodyMover keep reapplying their
 * values.
 */
#include "combat/utilities/placement.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {
namespace {

Vec3 RandomBetween(Vec3 min, Vec3 max) {
  // The axes are drawn separately, so a random scale is not uniform in general.
  return {Random().Range(min.x, max.x), Random().Range(min.y, max.y), Random().Range(min.z, max.z)};
}

}  // namespace

void SetLayer::WhenCreated() {
  const int layer = layers::Named(layerName);
  if (layer < 0) {
    log::Error(
        "Cannot set gameobject layer to '{}' because it doesn't exist. Add this layer to your project before running "
        "the scene.",
        layerName);
  } else if (includeHierarchy) {
    Object().SetLayerOfTree(layer);
  } else {
    Object().SetLayer(layer);
  }
}

void RandomRotator::NewRotation() {
  targetTransform->SetLocalAngles(
      RandomBetween({minRotationX, minRotationY, minRotationZ}, {maxRotationX, maxRotationY, maxRotationZ}));
}

void RandomScaler::NewScale() {
  targetTransform->SetLocalScale(RandomBetween({minScaleX, minScaleY, minScaleZ}, {maxScaleX, maxScaleY, maxScaleZ}));
}

void CopyTransform::AfterMovement() {
  if (copyTarget) {
    const glm::bvec3 copiedAxes{copyPositionX, copyPositionY, copyPositionZ};
    // The mix takes the target's value where the flag is true: from (1, 2, 3) towards (7, 8, 9),
    // copying x and z gives (7, 2, 9).
    Object().SetPosition(glm::mix(Position(), copyTarget->Position(), copiedAxes));
    if (copyRotation) Object().SetRotation(copyTarget->Rotation());
  }
  // Comes last, so it overrides a copied rotation.
  if (clearRotation) Object().SetRotation(kNoRotation);
}

void ParentOnAwake::WhenCreated() {
  Object().SetParent(parentObject);
  // The resets follow the change of parent because local values are relative to the new one.
  if (resetPosition) Object().SetLocalPosition(kZero);
  if (resetRotation) Object().SetLocalRotation(kNoRotation);
  if (resetScale) Object().SetLocalScale(kOne);
}

void RigidbodyMover::FillFromHierarchy() {
  Body& body = Object().GetOrAdd<Body>();
  body.SetUsesGravity(false);
  body.SetDrag(0);
}

void RigidbodyMover::WhenCreated() { rBody = Get<Body>(); }

// Recomputed each frame so that the motion follows the object as it turns; rBody must have been
// found at creation.
void RigidbodyMover::EachFrame() { rBody->SetVelocity(Object().DirectionToWorld(localVelocity)); }

}  // namespace game::Ulvard::Terrolan
