/*
 * Grows a list of buttons on demand and turns a click on one into its index. SetNumButtons has
 * AddButton copy the prefab until there are enough, and each copy's click goes through
 * SelectButton to onButtonSelected. A click by itself changes no looks; that takes a call to
 * SetButtonSelected.
 */
#include "combat/menus/buttons_list_manager.h"

#include "combat/hud/trn_text.h"
#include "combat/menus/menu_items.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/controls.h"

namespace game::Ulvard::Terrolan {

void ButtonController::SetText(std::string_view text) {
  if (buttonText) buttonText->SetText(text);
}

void ButtonController::SetIcon(Asset<Sprite> icon) {
  if (iconImage) iconImage->sprite = std::move(icon);
}

void ButtonController::Show(Color color, const Asset<Sprite>& sprite) {
  buttonImage->color = color;
  if (setButtonSpriteOnSelect) buttonImage->sprite = sprite;
}

// Buttons are reused: with five made, asking for three makes none and switches the first three on.
void ButtonsListManager::SetNumButtons(int count) {
  while (Count(buttonControllers) < count) AddButton();
  for (int index = 0; index < count; ++index) buttonControllers[index]->Object().SetActive(true);
}

void ButtonsListManager::AddButton() {
  ButtonController& added = *MakeItem(buttonPrefab, buttonsParent);
  // Counted before the push, so the index equals the button's place: the first gets 0.
  added.SetIndex(Count(buttonControllers));
  buttonControllers.push_back(added);
  added.button->Clicked.Listen(*this, [this, &added] {
    SelectButton(added.ButtonIndex());
    if (buttonAudio) buttonAudio->Play();
  });
}

void ButtonsListManager::SetVisibleButtons(const std::vector<int>& indexes) {
  for (int index = 0; index < Count(buttonControllers); ++index)
    buttonControllers[index]->Object().SetActive(Contains(indexes, index));
}

void ButtonsListManager::SetButtonSelected(int index) {
  for (ButtonController& button : Alive(buttonControllers)) button.SetUnselected();
  if (const Ref<ButtonController> chosen = ElementOr(buttonControllers, index)) chosen->SetSelected();
}

}  // namespace game::Ulvard::Terrolan
