/*
 * Builds the panel in which the player picks what to place: a veil over the parent, a board, a
 * header with commands and a column of tabs beside a scroll view. AddTabs makes a button and a
 * grid for each section, stores both in MainSandboxPanel and lets the item functions fill the
 * grid. The header's commands act on the components that already sit on the HUD, so AddCommands
 * has to run first.
 */
#include "content/catalogue/catalogue.h"
#include "content/sandbox/screens/panel_items.h"
#include "content/sandbox/screens/sandbox_icons.h"
#include "content/sandbox/screens/screens.h"
#include "sandbox/commands/erase_map_button.h"
#include "sandbox/commands/slow_mo_button.h"
#include "sandbox/panel/main_sandbox_panel.h"

namespace content {
namespace {

constexpr Vec2 kBoardSize{1184, 664};
constexpr float kMargin = 22;
constexpr float kHeaderHeight = 104;
constexpr Vec2 kTabSize{226, 70};

Kinds KindsOn(Tab tab) {
  // Filters a copy, so the catalogue keeps all its kinds. Their order is kept, and a tab without
  // kinds gives an empty list.
  Kinds kinds = Catalogue();
  std::erase_if(kinds, [tab](const Kind& kind) { return kind.tab != tab; });
  return kinds;
}

// Adds the tabs to a column, and their grids to a scroll view.
struct TabMaker {
  SceneObject& column;
  ScrollView& view;

  // Writes the new button and grid into the caller's two references, which are fields of the
  // panel. `section` goes into object names only; the player sees `label`. The grid comes back
  // without a cell size, which the function that fills it must set.
  Layout& Add(std::string_view section, std::string label, Asset<Sprite> icon, Ref<Button>& tab, Ref<UiRect>& items) {
    tab = AddButton(column, fmt::format("Tab {}", section), Sized(kTabSize), {.label = label, .icon = icon});
    Layout& grid = AddScrollContent(view, fmt::format("Items: {}", section), Layout::Kind::Grid);
    grid.align = Align::TopLeft;
    grid.spacing = {8, 8};
    grid.padding = 4;
    items = grid.Get<UiRect>();
    return grid;
  }
};

void AddTabs(SceneObject& board, MainSandboxPanel& panel) {
  SceneObject& column =
      AddElement(board, "Tabs", Filling(kMargin, kMargin, kBoardSize.x - kMargin - kTabSize.x, kHeaderHeight + 4));
  column.Add<Layout>(Layout::Kind::Column).spacing = {0, 7};
  ScrollView& view = AddScrollFrame(board, "Items", Filling(kTabSize.x + kMargin + 16, kMargin, 16, kHeaderHeight));
  panel.scrollRect = view;

  TabMaker tabs{column, view};
  AddKindItems(tabs.Add("Vrelliks", "Monsters", icons::Monster(), panel.vrellikButton, panel.vrellik),
               KindsOn(Tab::Monsters));
  AddKindItems(tabs.Add("Allias", "Allies", icons::Shield(), panel.alliesButton, panel.allies), KindsOn(Tab::Allies));
  AddKindItems(tabs.Add("Enemies", "Enemies", icons::Skull(), panel.toiletButton, panel.toilets),
               KindsOn(Tab::Enemies));
  AddKindItems(tabs.Add("Cars", "Vehicles", icons::Car(), panel.carButton, panel.car), KindsOn(Tab::Vehicles));
  AddKindItems(tabs.Add("Buildings", "Building", icons::House(), panel.buildingsButton, panel.buildings),
               KindsOn(Tab::Buildings));
  AddSyringeItems(tabs.Add("Syringes", "Syringes", icons::SyringeShell(), panel.syringesButton, panel.syringes));
  AddAlchemyItems(tabs.Add("Alchemy", "Alchemy", icons::Flask(), panel.alchemyButton, panel.alchemy));
}

void AddHeader(SceneObject& board, SceneObject& screen, const Commands& commands) {
  // Negative, because offsets from the top edge run downwards: the middle of the header is at -52.
  constexpr float kMiddle = -kHeaderHeight / 2;
  constexpr Vec2 kCommandSize{200, 64};
  AddImage(board, "Emblem", At(Align::TopLeft, {54, kMiddle}, {50, 50}), icons::ToyBlocks(), palette::kAccent);
  AddText(board, "Title", At(Align::TopLeft, {244, kMiddle}, {300, 56}), "Sandbox",
          {.size = 40, .align = Align::Left, .bold = true});

  // The same component as the HUD's pad uses, so both buttons share one state.
  AddButton(board, "Panel Slow Motion", At(Align::TopRight, {-452, kMiddle}, kCommandSize),
            {.label = "Slow-mo", .icon = icons::Hourglass()})
      .Clicked.Listen(commands.slowMotion, &SlowMoButton::Click);
  AddButton(board, "Panel Erase", At(Align::TopRight, {-240, kMiddle}, kCommandSize),
            {.label = "Erase all", .icon = icons::Bin()})
      .Clicked.Listen(commands.erase, &EraseMapButton::Click);
  // Half the width plus the margin, 48 + 22, sets the right edge on the margin. Tab and the
  // gamepad's select also open the panel from the HUD.
  AddButton(board, "Close", At(Align::TopRight, {-kMargin - 48, kMiddle}, {96, 72}),
            {.icon = icons::Close(),
             .color = palette::kCherry,
             .shortcuts = {"<Keyboard>/tab", "<Keyboard>/escape", "<Gamepad>/buttonEast", "<Gamepad>/select"}})
      .Clicked.Listen(screen, [&screen] { screen.SetActive(false); });
}

}  // namespace

SceneObject& AddSandboxPanel(SceneObject& parent, const Commands& commands) {
  Image& veil = AddPanel(parent, "Sandbox Panel", Filling(), palette::kInk.WithAlpha(0.45f));
  // Square corners, so that the veil covers the parent right into its corners.
  veil.cornerRadius = 0;
  SceneObject& screen = veil.Object();
  screen.SetActive(false);

  auto& panel = screen.Add<MainSandboxPanel>();
  panel.active = palette::kTangerine;
  panel.inactive = palette::kPanelRaised;

  SceneObject& board =
      AddPanel(screen, "Board", At(Align::Center, {}, kBoardSize), palette::kPanel.WithAlpha(1)).Object();
  AddHeader(board, screen, commands);
  AddTabs(board, panel);
  // Must come after AddTabs, which sets toiletButton; the focus then starts on the Enemies tab.
  screen.Add<FocusScope>().first = panel.toiletButton;
  return screen;
}

}  // namespace content
