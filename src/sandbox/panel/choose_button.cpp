/*
 * Takes a press on a panel item through the ad gate to the tool or object that it stands for.
 * WhenStarted reads the stored unlock and finds which variant the item is; OnClick then chooses at
 * once or shows a rewarded ad whose reward calls Unclock. Both lead to SetCurrentObject, which
 * acts by variant and moves the frame.
 */
#include "sandbox/panel/choose_button.h"

#include "app/services/ads_manager.h"
#include "engine/core/preferences.h"
#include "engine/ui/controls.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/tools/equip.h"
#include "sandbox/tools/tool_gun.h"

namespace game {
namespace {

// A tab's content is named by a prefix of this length and then its section.
constexpr size_t kContentPrefixLength = 7;

// Acid matches neither test, so choosing it leaves the held tool alone, though the item still gets
// the frame.
void EquipFor(Alchemy alchemy) {
  if (alchemy == Alchemy::Fire) equip::Draw(slot::kFlameThrower);
  if (alchemy == Alchemy::Water) equip::Draw(slot::kWaterGun);
}

}  // namespace

void ChooseButton::WhenStarted() {
  isUnlock = preferences::GetInt(UnlockKey(gameObjectType)) == 1;
  syringeButton = Get<SyringeButton>();
  alchemyButton = Get<AlchemyButton>();
  button = Get<Button>();
  button->Clicked.Listen(*this, &ChooseButton::OnClick);
  adsIcon->SetActive(IsLocked());
}

void ChooseButton::OnClick() {
  if (!IsLocked()) return SetCurrentObject();
  AdsManager::ShowRewardedAd([self = Ref(this)] { self->Unclock(); }, nullptr, PlacementWords());
}

std::vector<std::string> ChooseButton::PlacementWords() const {
  const std::string& content = Object().Parent()->name;
  // A name of 10 characters yields its last 3. The min keeps a name shorter than the prefix from
  // making substr throw; it yields an empty section instead.
  const std::string section = content.substr(std::min(kContentPrefixLength, content.size()));
  if (syringeButton) return {section, std::string(NameOf(syringeButton->syringeSet.syringe))};
  const Ref<SceneObject> original = GameObjectManager::Instance()->GetGameObjectByType(gameObjectType);
  return {section, original ? original->name : Object().name};
}

void ChooseButton::Unclock() {
  preferences::SetInt(UnlockKey(gameObjectType), 1);
  adsIcon->SetActive(false);
  SetCurrentObject();
  isUnlock = true;
}

void ChooseButton::SetCurrentObject() {
  if (syringeButton) {
    LoadSyringe();
  } else if (alchemyButton) {
    EquipFor(alchemyButton->alchemy);
  } else {
    GameObjectManager::Instance()->SetCurrentGO(gameObjectType);
  }
  SetActiveFrame();
}

void ChooseButton::LoadSyringe() {
  if (!toolGun) toolGun = Find<ToolGun>(Search::WithInactive);
  const SyringeSet& set = syringeButton->syringeSet;
  toolGun->SetSyringe(set.syringe, set.syringeImage->color);
}

void ChooseButton::SetActiveFrame() {
  // Inactive items are included because the one chosen before may lie in a tab that is now closed.
  const Refs<ChooseButton> items = MainUIManager::Instance()->GetAllInChildren<ChooseButton>(Search::WithInactive);
  for (ChooseButton& item : Alive(items)) item.HideFrame();
  frame->SetActive(true);
}

}  // namespace game
