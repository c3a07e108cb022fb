/*
 * Shows a miniature of the selected target, tinted and turned to match how the target looks from
 * the reference. A change of target drops the old model, reads the label and the template from the
 * new target's variables, copies the template and hands the copy to the base controller, which
 * fits and colours it. After that only the rotation is refreshed, once movement is done.
 */
#include "combat/target_displays/holograms.h"

#include "combat/hud/ui_color_manager.h"
#include "combat/pooling/pool_manager.h"
#include "combat/targeting/target_selector.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace game::Ulvard::Terrolan {

void Hologram::WhenCreated() { materials = GetAllInChildren<Renderer>(); }

void HUDHologramController::SetHologram(Ref<Hologram> shown) {
  if (hologram) hologram->Object().SetActive(false);
  hologram = shown;
  if (!hologram) return;
  const Vec3 size = hologram->bounds.Size();
  // The mean of the three sides is fitted, not the longest: sides of 2, 4 and 6 average 4, so a
  // hologram size of 0.3 gives a scale of 0.075.
  const float scale = Ratio(hologramSize, (size.x + size.y + size.z) / 3);
  SceneObject& model = hologram->Object();
  model.SetParent(hologramParent);
  model.SetLayer(hologramParent->Layer());
  model.SetLocalPose(kZero, kNoRotation);
  model.SetLocalScale(Vec3(scale));
  for (Renderer& material : Alive(hologram->Materials())) material.Set("_Scale", scale);
  SetColor(defaultColor);
}

void HUDHologramController::SetColor(Color color) {
  if (!setHologramColor || !hologram) return;
  // The outline keeps the hue and brightness of the rim and loses only saturation: with a
  // coefficient of 0.5, 0.8 becomes 0.4.
  Hsv outline = color.ToHsv();
  outline.saturation *= outlineSaturationCoefficient;
  for (Renderer& material : Alive(hologram->Materials())) {
    material.Set("_RimColor", color);
    material.Set("_OutlineColor", Color::FromHsv(outline));
  }
  if (colorManager) colorManager->SetColor(color);
}

void HUDHologramController::AfterMovement() {
  if (!hologram || !orientationTarget) return;
  const Vec3 sight = Normalized(orientationTarget->Position() - orientationReference->Position());
  // Undoing the rotation of the line of sight leaves the target's attitude relative to the viewer.
  // A target that faces straight away, with the same up direction, gets no rotation and is seen
  // from behind.
  hologram->Object().SetLocalRotation(Inverse(LookRotation(sight, orientationReference->Up())) *
                                      orientationTarget->Rotation());
}

void TargetHologramController::WhenCreated() {
  HUDHologramController::WhenCreated();
  if (targetSelector) targetSelector->onSelectedTargetChanged.Listen(*this, &TargetHologramController::SetTarget);
}

void TargetHologramController::SetTarget(Ref<Trackable> target) {
  targetTrackable = target;
  orientationTarget = target ? &target->Object() : nullptr;
  // The old model is let go before its object is destroyed below, since letting go still has to
  // switch that object off.
  SetHologram(nullptr);
  if (unpooledCopy) std::exchange(unpooledCopy, nullptr)->Destroy();
  if (!target) return;
  if (label) ShowLabel();
  SetHologram(CopyHologram());
}

void TargetHologramController::ShowLabel() {
  if (const LinkableVariable* name = targetTrackable->FindVariable(labelKey)) {
    label->Object().SetActive(true);
    label->text = name->StringValue();
  } else if (disableLabelIfValueMissing) {
    label->Object().SetActive(false);
  }
}

Ref<Hologram> TargetHologramController::CopyHologram() {
  const LinkableVariable* entry = targetTrackable->FindVariable(hologramPrefabKey);
  const Ref<SceneObject> prefab = entry ? entry->ObjectValue().As<SceneObject>() : nullptr;
  const Ref<SceneObject> copy = prefab ? SpawnCopy(*prefab, kZero, kNoRotation, true) : nullptr;
  if (!copy) return nullptr;
  // Without a pool this controller owns the copy and must destroy it later. With one, the copy is
  // only switched off.
  const bool pooled = static_cast<bool>(PoolManager::Instance());
  if (const Ref<Hologram> found = copy->Get<Hologram>()) {
    if (!pooled) unpooledCopy = copy;
    return found;
  }
  log::Error("The hologram prefab {} must have a Hologram component on the root transform, please add one.",
             copy->name);
  copy->SetActive(false);
  if (!pooled) copy->Destroy();
  return nullptr;
}

}  // namespace game::Ulvard::Terrolan
