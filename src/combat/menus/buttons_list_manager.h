#pragma once

#include "combat/combat.h"
#include "engine/core/color.h"

namespace engine {
class Button;
class Image;
class SoundSource;
struct Sprite;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class TRNText;

// One button of a list, with a text, an icon and a look for being the chosen one.
class ButtonController : public Component {
 public:
  Ref<Button> button;
  Ref<TRNText> buttonText;
  Ref<Image> iconImage, buttonImage;
  Color selectedColor, unselectedColor;
  bool setButtonSpriteOnSelect = false;
  Asset<Sprite> selectedSprite, unselectedSprite;

  int ButtonIndex() const { return buttonIndex; }
  void SetIndex(int index) { buttonIndex = index; }
  void SetText(std::string_view text);
  void SetIcon(Asset<Sprite> icon);
  void SetSelected() { Show(selectedColor, selectedSprite); }
  void SetUnselected() { Show(unselectedColor, unselectedSprite); }

 private:
  void Show(Color color, const Asset<Sprite>& sprite);

  int buttonIndex = 0;
};

using OnButtonSelectedEventHandler = Signal<int>;

// A list of buttons that are made as they are needed, and report their places in it.
class ButtonsListManager : public Component {
 public:
  Ref<ButtonController> buttonPrefab;
  Ref<SceneObject> buttonsParent;
  Ref<SoundSource> buttonAudio;
  OnButtonSelectedEventHandler onButtonSelected;

  const Refs<ButtonController>& ButtonControllers() const { return buttonControllers; }

  // Makes and shows the first `count`. Any beyond them stay as they are.
  void SetNumButtons(int count);
  void SetVisibleButtons(const std::vector<int>& indexes);
  // Only changes their looks; -1 chooses none.
  void SetButtonSelected(int index);
  void SelectButton(int index) { onButtonSelected.Raise(index); }

 private:
  void AddButton();

  Refs<ButtonController> buttonControllers;
};

}  // namespace game::Ulvard::Terrolan
