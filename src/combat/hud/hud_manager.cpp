/*
 * Collects the HUD parts below it once, at creation, and then passes switching, camera changes and
 * frame updates on to them. The activated flag gates the updates, which run after movement.
 */
#include "combat/hud/hud_manager.h"

#include "combat/hud/hud_component.h"
#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

void HUDManager::WhenCreated() {
  // Inactive children are included, since a part that is switched off now may be activated later.
  hudComponents = GetAllInChildren<HUDComponent>(Search::WithInactive);
  m_HUDCameraUsers = GetAllInChildren<IHUDCameraUser>(Search::WithInactive);
  if (const Ref<Vehicle> vehicle = Get<Vehicle>()) vehicle->onDestroyed.Listen(*this, &HUDManager::DeactivateHUD);
}

void HUDManager::WhenStarted() {
  // A HUD that was activated before the start stays on, even if activateOnStart is false.
  if (activated) return;
  if (activateOnStart) {
    ActivateHUD();
  } else {
    DeactivateHUD();
  }
}

void HUDManager::ActivateHUD() {
  for (HUDComponent& component : Alive(hudComponents)) component.Activate();
  activated = true;
}

void HUDManager::DeactivateHUD() {
  for (HUDComponent& component : Alive(hudComponents)) component.Deactivate();
  activated = false;
}

void HUDManager::SetHUDCamera(Ref<Camera> camera) {
  for (IHUDCameraUser& user : Alive(m_HUDCameraUsers)) user.SetHUDCamera(camera);
}

void HUDManager::AfterMovement() {
  if (!activated) return;
  for (HUDComponent& component : Alive(hudComponents)) {
    // A component can be off by itself while the HUD as a whole is on.
    if (component.Activated()) component.OnUpdateHUD();
  }
}

}  // namespace game::Ulvard::Terrolan
