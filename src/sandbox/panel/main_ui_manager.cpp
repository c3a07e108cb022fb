/*
 * Swaps the HUD for the death screen and back, skipping HUD parts already destroyed.
 */
#include "sandbox/panel/main_ui_manager.h"

#include "player/character/character_health.h"

namespace game {

void MainUIManager::SetActiveDeathScreen(bool activate) {
  deathScreen->Object().SetActive(activate);
  for (SceneObject& part : Alive(mainUI)) part.SetActive(!activate);
}

}  // namespace game
