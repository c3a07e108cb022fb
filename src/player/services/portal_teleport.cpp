/*
 * Runs a scene change as one coroutine, started by the player's overlap: the screen fades in, the
 * scene loads behind it, the screen fades out and the object destroys itself.
 */
#include "player/services/portal_teleport.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"

namespace game {

void PortalTeleport::WhenStarted() { canvasGroup->alpha = 0; }

void PortalTeleport::WhenOverlapBegins(Collider& other) {
  if (other.Object().tag == tag::kPlayer && !journey.IsRunning()) journey = Start(Travel());
}

Routine PortalTeleport::Travel() {
  loadingScreen->SetActive(true);
  sceneText->text = displayName;
  co_await FadeTo(1);

  // The coroutine runs on this object, which must survive the load for the fade out to happen.
  Object().KeepAcrossLoads();
  scenes::Load(sceneToLoad);
  co_await NextFrame();

  co_await FadeTo(0);
  Object().SetActive(false);
  Object().Destroy();
}

Routine PortalTeleport::FadeTo(float alpha) {
  const float from = canvasGroup->alpha;
  for (float elapsed = 0; elapsed < fadeDuration; elapsed += clocks::Delta()) {
    canvasGroup->alpha = Lerp(from, alpha, elapsed / fadeDuration);
    co_await NextFrame();
  }
  // Lands exactly on the target, also when fadeDuration is 0 and the loop never runs.
  canvasGroup->alpha = alpha;
}

}  // namespace game
