/*
 * Switches a HUD element on and off together with its object, and hangs it on a parent or on the
 * camera.
 */
#include "combat/hud/hud_component.h"

#include "engine/render/camera.h"

namespace game::Ulvard::Terrolan {

void HUDComponent::WhenCreated() {
  if (activateOnAwake) Activate();
}

void HUDComponent::EachFrame() {
  if (updateIndividuallyEveryFrame && activated) OnUpdateHUD();
}

void HUDComponent::Activate() {
  Object().SetActive(true);
  activated = true;
}

void HUDComponent::Deactivate() {
  Object().SetActive(false);
  activated = false;
}

void HUDComponent::ParentToTransform(Ref<SceneObject> parent) {
  Object().SetParent(parent);
  Object().SetLocalPose(kZero, kNoRotation);
}

void HUDComponent::ParentToCamera() {
  ParentToTransform(hudCamera->Object());
  // Has to follow the parenting, which zeroes the local position and would wipe the offset out.
  Object().SetLocalPosition(parentToCameraOffset);
}

}  // namespace game::Ulvard::Terrolan
