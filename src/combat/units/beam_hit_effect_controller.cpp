/*
 * Shows, places and hides the effect at a beam's end, and hurts the actor struck there.
 */
#include "combat/units/beam_hit_effect_controller.h"

#include "combat/effects/effects_color_manager.h"
#include "combat/units/shot_hits.h"

namespace game::Ulvard::Terrolan {

void BeamHitEffectController::FillFromHierarchy() {
  if (!GetInChildren<EffectsColorManager>()) Object().Add<EffectsColorManager>();
}

void BeamHitEffectController::SetActivation(bool activated) {
  // The signal is raised on each call, even if the object was already in that state.
  Object().SetActive(activated);
  (activated ? onActivated : onDeactivated).Raise();
}

void BeamHitEffectController::OnHit(const RayHit& hit) {
  Object().SetActive(true);
  Object().SetPose(hit.point, LookRotation(hit.normal));
  HurtActor(hit, kActorDamage);
  onHit.Raise();
}

}  // namespace game::Ulvard::Terrolan
