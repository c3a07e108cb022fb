#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/core/color.h"

namespace engine {
class Text;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// A text as the HUD and the menus see it, whatever draws it. By itself it is empty and ignores what it is given.
class TRNText : public Component {
 public:
  virtual std::string_view GetText() const { return {}; }
  virtual void SetText(std::string_view) {}
  virtual Color GetColor() const { return kBlack; }
  virtual void SetColor(Color) {}
};

// Stands for a Text.
class TRNTextStandard : public TRNText {
 public:
  Ref<Text> element;

  void FillFromHierarchy();

  std::string_view GetText() const override;
  void SetText(std::string_view text) override;
  Color GetColor() const override;
  void SetColor(Color color) override;
};

// Stands for a styled Text. The engine has one text element for both.
class TRNTextRich : public TRNTextStandard {};

}  // namespace game::Ulvard::Terrolan
