/*
 * After movement, sweeps a sphere from the parent along the boom and draws the object in to where
 * it first meets the ground layer.
 */
#include "sandbox/vehicles/camera_boom.h"

#include "engine/physics/physics.h"

namespace game {

void CameraBoom::AfterMovement() {
  const SceneObject& pivot = *Object().Parent();
  const Ray boom{pivot.Position(), pivot.VectorToWorld(restPosition)};
  const float length = Length(boom.direction);
  const auto hit = physics::CastSphere(boom, clearance, length, {LayerMask::Of(layer::kGround), Triggers::Ignore});
  Object().SetPosition(boom.At(hit ? hit->distance : length));
}

}  // namespace game
