/*
 * Adds the sandbox to a gameplay scene in three steps: the managers, the tools with their grab
 * controls, and the screens. The steps share one Gameplay, whose character, HUDs and health text
 * must already be there.
 */
#include "content/sandbox/sandbox.h"

#include "content/catalogue/catalogue.h"
#include "content/sandbox/screens/screens.h"
#include "content/sandbox/tools.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/modes/in_car_button.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/panel/main_ui_manager.h"

namespace content {
namespace {

constexpr int kScreensOrder = 50;  // in front of every HUD

void AddManagers(Gameplay& gameplay) {
  SceneObject& managers = gameplay.scene.Add("Sandbox Managers");
  auto& catalogue = managers.Add<GameObjectManager>();
  catalogue.gameObjectConfig = CatalogueConfig();
  catalogue.MainCamera = gameplay.character.cameraWorld;
  gameplay.views = managers.Add<ViewController>();
  // Groups the character with the HUD used on foot as one view of the controller.
  gameplay.views->characterView = {gameplay.character.Object(), gameplay.footHud};
}

void AddScreens(Gameplay& gameplay) {
  SceneObject& screens = AddCanvas(gameplay.scene, "Sandbox Screens", kScreensOrder);
  // The panel lives in here while the death screen is added beside it, so hiding this element
  // leaves the death screen alone.
  SceneObject& whileAlive = AddElement(screens, "While Alive");
  const Commands commands = AddCommands(gameplay.sharedHud);
  // Made before the button and the death screen, which both take a reference to it.
  SceneObject& panel = AddSandboxPanel(whileAlive, commands);
  AddSandboxButton(gameplay.footHud, panel);
  AddWakeUpHint(gameplay.footHud);

  auto& hud = screens.Add<MainUIManager>();
  hud.deathScreen = AddDeathScreen(screens, panel);
  hud.healthTmp = gameplay.healthText.Get<Text>();
  hud.inCarButton = AddEnterButton(gameplay.footHud);
  hud.mainUI = {gameplay.footHud, gameplay.sharedHud, whileAlive};
}

}  // namespace

void AddSandbox(Gameplay& gameplay) {
  AddManagers(gameplay);
  // AddTools runs first, as an argument, and gives the gun that the grab controls are tied to.
  AddGrabControls(gameplay, AddTools(gameplay.scene, gameplay.character));
  AddScreens(gameplay);
}

}  // namespace content
