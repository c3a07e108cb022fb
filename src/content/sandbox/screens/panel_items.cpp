/*
 * Fills the grids of the sandbox panel's tabs with cards for kinds, syringes and alchemy. Each
 * public function first sets the grid's cell, because AddCard sizes the card from it, then adds
 * one card per entry and puts pictures and text on top. The card's component receives the value it
 * stands for, its frame and its ad badge.
 */
#include "content/sandbox/screens/panel_items.h"

#include "content/player/weapon_kit.h"
#include "content/sandbox/screens/sandbox_icons.h"
#include "content/sandbox/screens/screens.h"
#include "content/sandbox/syringes.h"
#include "content/sandbox/tool_designs.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/panel/choose_button.h"

namespace content {
namespace {

constexpr Color kCardColor = Color::Hex(0x46557a);
// The three cell widths fill the same 880 with gaps of 8: 6 * 140 + 5 * 8, 3 * 288 + 2 * 8 and 2 *
// 436 + 8. Two rows of syringes are as high as one alchemy card: 2 * 254 + 8 = 516.
constexpr Vec2 kKindCell{140, 158};
constexpr Vec2 kSyringeCell{288, 254};
constexpr Vec2 kAlchemyCell{436, 516};

// A card with its hidden frame and badge. `Item` is a kind of ChooseButton.
template <class Item>
Item& AddCard(Layout& grid, std::string name) {
  SceneObject& card = AddButton(grid.Object(), std::move(name), Sized(grid.cell), {.color = kCardColor}).Object();
  Image& frame = AddImage(card, "Frame", Filling(2), nullptr, palette::kAccent.WithAlpha(0.14f));
  frame.cornerRadius = card.Get<Image>()->cornerRadius;
  frame.outlineColor = palette::kAccent;
  frame.outlineWidth = 4;
  frame.Object().SetActive(false);

  auto& item = card.Add<Item>();
  item.frame = frame.Object();
  item.adsIcon = AddAdBadge(card, {20, 20});
  return item;
}

void AddCaption(SceneObject& card, std::string_view title, std::string_view effect) {
  // Needs a card of fixed size, as AddCard makes: 288 gives a text width of 264.
  const float width = card.Get<UiRect>()->SizeDelta().x - 24;
  AddText(card, "Title", At(Align::Bottom, {0, 66}, {width, 36}), std::string(title), {.size = 28, .bold = true});
  AddText(card, "Effect", At(Align::Bottom, {0, 32}, {width, 28}), std::string(effect),
          {.size = 19, .color = palette::kSilver});
}

}  // namespace

void AddKindItems(Layout& grid, const Kinds& kinds) {
  grid.cell = kKindCell;
  for (const Kind& kind : kinds) {
    auto& item = AddCard<ChooseButton>(grid, fmt::format("Item {}", NameOf(kind.type)));
    item.gameObjectType = kind.type;
    item.isAds = kind.lock == Lock::ForAd;
    // Only the card of the first choice starts with its frame showing.
    item.frame->SetActive(kind.type == GameObjectManager::kFirstChoice);

    // The insets leave a square: 140 - 20 and 158 - 38 are both 120.
    Image& icon = AddImage(item.Object(), "Picture", Filling(10, 32, 10, 6), kind.icon);
    icon.keepsAspect = true;
    // The picture was added after the badge and would cover it. Taking the badge's index moves the
    // badge one step up, so it is drawn on top again.
    icon.Object().SetSiblingIndex(item.adsIcon->SiblingIndex());
    AddText(item.Object(), "Name", At(Align::Bottom, {0, 20}, {kKindCell.x - 14, 26}), kind.label,
            {.size = 18, .bold = true});
  }
}

void AddSyringeItems(Layout& grid) {
  grid.cell = kSyringeCell;
  const Place picture = At(Align::Top, {0, -88}, {140, 140});
  for (const SyringeLook& look : Syringes()) {
    auto& item = AddCard<SyringeButton>(grid, fmt::format("Syringe {}", NameOf(look.syringe)));
    // The dose goes in before the shell and at the same place, so the shell's outline covers the
    // edges of the coloured filling.
    item.syringeSet = {look.syringe, AddImage(item.Object(), "Dose", picture, icons::SyringeFilling(), look.color)};
    AddImage(item.Object(), "Syringe", picture, icons::SyringeShell(), palette::kSnow);
    AddCaption(item.Object(), look.label, look.effect);
  }
}

void AddAlchemyItems(Layout& grid) {
  struct Element {
    Alchemy alchemy;
    std::string_view name;
    Asset<Sprite> sign;
    Color color;
    // A reference is enough, since the designs are statics that outlive this table.
    const WeaponDesign& tool;
    std::string_view effect;
  };
  const Element elements[] = {
      {Alchemy::Fire, "Fire", icons::Flame(), palette::kFlame, FlameThrowerDesign(), "Sets nearly everything alight"},
      {Alchemy::Water, "Water", icons::Drop(), palette::kSky, WaterGunDesign(), "Puts it out again"}};

  grid.cell = kAlchemyCell;
  for (const Element& element : elements) {
    auto& item = AddCard<AlchemyButton>(grid, fmt::format("Alchemy {}", element.name));
    item.alchemy = element.alchemy;
    AddImage(item.Object(), "Sign", At(Align::Top, {0, -120}, {170, 170}), element.sign, element.color);
    // The sign spans 35 to 205 from the top and the tool 205 to 425, so they meet without
    // overlapping.
    AddImage(item.Object(), "Tool", At(Align::Top, {0, -315}, {380, 220}), WeaponIcon(element.tool)).keepsAspect = true;
    AddCaption(item.Object(), element.tool.name, element.effect);
  }
}

}  // namespace content
