#include "sandbox/elements/burning.h"

#include "engine/physics/physics.h"

namespace game::burning {
namespace {

constexpr float kFireReach = 1;

}  // namespace

Refs<Collider> FiresNear(Vec3 point) {
  return physics::OverlapSphere(point, kFireReach, {LayerMask::Of(layer::kFireField)});
}

void TurnToSteam(SceneObject& fireFx, Ref<SceneObject>& steamFx) {
  if (!steamFx) steamFx = fireFx.Child(0);
  if (steamFx->Parent() == fireFx) steamFx->SetParent(fireFx.Parent());
  // A puff that is still active from the last time would not play again.
  steamFx->SetActive(false);
  steamFx->SetActive(true);
  fireFx.SetActive(false);
}

}  // namespace game::burning
