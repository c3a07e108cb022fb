/*
 * Hangs the four parts of the HUD on one child of the ship, then lets the ship's CameraTarget
 * drive a HUDManager through three events.
 */
#include "content/space/hud/ship_hud.h"

#include "combat/camera/camera_target.h"
#include "combat/hud/hud_manager.h"
#include "content/space/hud/instruments.h"
#include "content/space/hud/target_marks.h"
#include "engine/render/camera.h"

namespace content::space {

void AddShipHud(SceneObject& ship) {
  SceneObject& hud = ship.AddChild("HUD");
  AddTargetBoxes(hud, ship);
  AddRadar(hud, ship);
  AddTargetView(hud, ship);
  AddInstruments(hud, ship);

  auto& manager = ship.Add<HUDManager>();
  CameraTarget& target = *ship.Get<CameraTarget>();
  target.onCameraTargeting.Listen(manager, [&manager](Ref<Camera> camera) {
    // The dial and the hologram stand inside the ship, for their own cameras alone.
    if (camera) camera->layers = camera->layers & ~LayerMask::Of({layer::kHologram});
    // Passed on even when empty, so the manager also learns that no camera targets the ship any
    // more.
    manager.SetHUDCamera(camera);
  });
  target.onCameraFollowing.Listen(manager, &HUDManager::ActivateHUD);
  target.onCameraStoppedFollowing.Listen(manager, &HUDManager::DeactivateHUD);
}

}  // namespace content::space
