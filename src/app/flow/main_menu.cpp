/*
 * Scene changes behind the menu's buttons, with the start count and the ad request that go with
 * them.
 */
#include "app/flow/main_menu.h"

#include "app/services/ads_manager.h"
#include "app/services/analtics_manager.h"
#include "engine/core/preferences.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace game {

void MainMenu::LoadMap(const std::string& name) {
  scenes::Load(name);
  // The map's own name is the preference key, so a renamed map starts counting afresh.
  const int starts = preferences::Increment(name);
  if (const Ref<AnalticsManager> analytics = *AnalticsManager::instance) analytics->MapStarted(name, starts);
  // Added to the map loaded above, which has to come first as the base.
  scenes::Load(kGameplayScene, LoadMode::Additive);
}

void MenuButton::WhenCreated() {
  button = Get<Button>();
  button->Clicked.Listen(*this, &MenuButton::Button_OnClick);
}

void MenuButton::Button_OnClick() {
  constexpr float kMinAdInterval = 20;
  scenes::Load(kMainMenuScene);
  AdsManager::ShowInterstitial(kMinAdInterval);
}

void LInkButton::OpenLink(const std::string& url) { application::OpenLink(url); }

}  // namespace game
