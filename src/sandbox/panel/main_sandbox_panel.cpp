/*
 * Keeps the open tab, its colour, the scroll view and the tool in hand in step. A tab's handler
 * goes through Open, which closes the others and reports whether anything changed, and the tool is
 * drawn only if it did. WhenEnabled relies on WhenCreated having opened a tab, since it picks the
 * tool by whether the syringes are showing.
 */
#include "sandbox/panel/main_sandbox_panel.h"

#include "app/services/analtics_manager.h"
#include "engine/core/preferences.h"
#include "engine/ui/controls.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/tools/equip.h"

namespace game {

void MainSandboxPanel::WhenCreated() {
  vrellikButton->Clicked.Listen(*this, &MainSandboxPanel::SetActiveVrellik);
  carButton->Clicked.Listen(*this, &MainSandboxPanel::SetActiveCar);
  alliesButton->Clicked.Listen(*this, &MainSandboxPanel::SetAllias);
  toiletButton->Clicked.Listen(*this, &MainSandboxPanel::SetToilets);
  buildingsButton->Clicked.Listen(*this, &MainSandboxPanel::SetActiveBuildings);
  syringesButton->Clicked.Listen(*this, &MainSandboxPanel::SetSyringes);
  alchemyButton->Clicked.Listen(*this, &MainSandboxPanel::SetAclchemy);
  // Open returns early for content that is already active, so a tab left active in the scene would
  // miss its colour and its place in the scroll view if all were not closed first.
  CloseAll();
  SetToilets();
}

void MainSandboxPanel::WhenEnabled() {
  preferences::SetInt(kFingerTutorKey, 1);
  // The exchange clears the request as it reads it, so it counts for one opening only. Slot 0 is a
  // valid request; kNoWeapon is -1 and falls through to the tab's own tool.
  const int pendingSlot = std::exchange(MainUIManager::Instance()->DefaultWeaponId, MainUIManager::kNoWeapon);
  if (pendingSlot >= 0) {
    equip::Draw(pendingSlot);
  } else if (syringes->Object().IsActiveSelf()) {
    equip::UnlessHeld(slot::kToolGun);
  } else {
    equip::Draw(slot::kSpawner);
  }
}

void MainSandboxPanel::SetActiveVrellik() { OpenSpawnTab(*vrellikButton, *vrellik, "Vrelliks"); }
void MainSandboxPanel::SetActiveCar() { OpenSpawnTab(*carButton, *car, "Cars"); }
void MainSandboxPanel::SetAllias() { OpenSpawnTab(*alliesButton, *allies, "Allias"); }
void MainSandboxPanel::SetToilets() { OpenSpawnTab(*toiletButton, *toilets, "Enemies"); }
void MainSandboxPanel::SetActiveBuildings() { OpenSpawnTab(*buildingsButton, *buildings, "Buildings"); }
// Opening this tab changes no tool, because its items each equip their own when chosen.
void MainSandboxPanel::SetAclchemy() { Open(*alchemyButton, *alchemy, "Alchemy"); }

void MainSandboxPanel::SetSyringes() {
  if (Open(*syringesButton, *syringes, "Syringes")) equip::Draw(slot::kToolGun);
}

void MainSandboxPanel::CloseAll() {
  for (const Ref<UiRect> content : {vrellik, car, allies, toilets, buildings, syringes, alchemy}) {
    content->Object().SetActive(false);
  }
  for (const Ref<Button> tab :
       {vrellikButton, carButton, alliesButton, toiletButton, buildingsButton, syringesButton, alchemyButton}) {
    tab->Get<Image>()->color = inactive;
  }
}

bool MainSandboxPanel::Open(Button& tab, UiRect& content, std::string_view section) {
  // Tests the content's own flag, so a tab still counts as open while the whole panel is hidden.
  if (content.Object().IsActiveSelf()) return false;
  CloseAll();
  tab.Get<Image>()->color = active;
  content.Object().SetActive(true);
  scrollRect->content = content;
  (*AnalticsManager::instance)->SandboxMenuButtonPressed(std::string(section));
  return true;
}

void MainSandboxPanel::OpenSpawnTab(Button& tab, UiRect& content, std::string_view section) {
  if (Open(tab, content, section)) equip::UnlessHeld(slot::kSpawner);
}

}  // namespace game
