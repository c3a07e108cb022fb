/*
 * Builds the loadout's two pages on one canvas, one for choosing a ship and one for filling its
 * mounts, and wires them to the LoadoutManager. Buttons call the manager's methods to step through
 * ships, mounts and modules or to change the page, while the page objects, list controllers and
 * stats controllers are stored in its fields. Panel places are worked out from the constants at
 * the top, and what the panels leave free becomes a page's stage, which HangarFraming looks up by
 * name to aim the camera. A change to a shared size therefore also changes how the ship is framed.
 */
#include "content/space/loadout/loadout_screen.h"

#include "app/flow/main_menu.h"
#include "combat/damage/damageable.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/hud/ui_fill_bar_controller.h"
#include "combat/loadout/weapon_stats.h"
#include "combat/menus/item_scroller.h"
#include "combat/states/scene_loader.h"
#include "content/space/hud/hud_kit.h"
#include "content/space/modules/identities.h"
#include "engine/physics/body.h"

namespace content::space {
namespace {

constexpr float kMargin = 24;
constexpr float kPanelWidth = 300;
constexpr float kBarHeight = 116;  // of the strips along the top and the bottom, which hold the buttons
constexpr float kButtonHeight = 58;
constexpr float kStatsHeight = 98;  // half of the module's panel, which stands in the middle of the bottom
constexpr float kTitleDepth = 84;   // from the top of the screen to the bottom of a page's title
constexpr float kStageGap = 12;

// A tip must fit, once wrapped, in a box 256 wide and 128 high. The scroller counts this array, so
// a new tip needs no other change.
constexpr const char* kTips[] = {
    "Shoot at the white diamond: it marks where the enemy is about to be.",
    "Hold a target ahead until the yellow ring closes, and your missiles will chase it.",
    "Shields come back if you stay out of trouble. Hull does not.",
    "The Heron has a reactor. Pause in flight to send its power to engines, guns or shields.",
};

// Shows a ship's hull, speed and rate of turn against the best of the catalogue, and how many mounts it has.
class ShipStats : public VehicleStatsOverrideController {
 public:
  // The maximum is taken figure by figure, so the four bests may belong to four ships. Starting
  // again from zero drops the figures of ships that have left the list. ShowStats needs this to
  // have run, as its bars are shares of these bests.
  void OnVehiclesListUpdated(const Refs<Vehicle>& vehicles) override {
    best = {};
    for (Vehicle& ship : Alive(vehicles)) best = glm::max(best, FiguresOf(ship));
  }

  bool ShowStats(Vehicle& ship) override {
    // The row number indexes this table, the figures and the bests alike, so the order must be
    // that of FiguresOf. A Vec4 has room for four rows and no more.
    constexpr std::pair<const char*, const char*> kRows[] = {
        {"HULL", ""}, {"SPEED", " M/S"}, {"TURN", "°/S"}, {"MOUNTS", ""}};
    const Vec4 figures = FiguresOf(ship);
    statsController->SetHeading(ship.label, ship.description);
    for (int row = 0; row < Count(kRows); ++row) {
      // The text shows the rounded figure and the bar the exact share: with a best hull of 2000, a
      // ship with 500 fills a quarter.
      statsController->GetStatsInstance().Set(kRows[row].first,
                                              fmt::format("{}{}", RoundToInt(figures[row]), kRows[row].second),
                                              Ratio(figures[row], best[row]));
    }
    return true;
  }

 private:
  // A ship in the catalogue must carry engines, a Body and a Damageable beside its Vehicle for
  // this to work.
  static Vec4 FiguresOf(Vehicle& ship) {
    const VehicleEngines3D& engines = *ship.Get<VehicleEngines3D>();
    const Body& body = *ship.Get<Body>();
    // Top speed is where drag cancels full thrust: a force of 60000 on a mass of 1000 with a drag
    // of 0.5 gives 60000 / 500 = 120 m/s. The rate of turn leaves the mass out, so a steering
    // force of 1.5 against an angular drag of 1 gives 1.5 radians, or about 86 degrees, a second.
    return {ship.Get<Damageable>()->HealthCapacity(), Ratio(engines.maxMovementForces.z, body.Mass() * body.Drag()),
            Ratio(engines.maxSteeringForces.x, body.AngularDrag()) * kRadToDeg, Count(ship.ModuleMounts())};
  }

  Vec4 best{};
};

// Scrolls a list to its highlighted button whenever that changes.
class KeepChoiceInView : public Component {
 public:
  Ref<ButtonsListManager> list;

 protected:
  // The list is not asked which entry is chosen; the highlighted button is recognised by the
  // colour of its image.
  void AfterMovement() override {
    for (ButtonController& button : Alive(list->ButtonControllers())) {
      // The colour must be tested first. The exchange would otherwise store unselected buttons in
      // `shown` too, and the same choice would look new on the next pass.
      if (button.buttonImage->color != button.selectedColor || std::exchange(shown, button) == button) continue;
      // The rows are arranged before scrolling, as the list may have just been filled and ScrollTo
      // goes by the button's rectangle.
      Get<Layout>()->Arrange();
      GetInParents<ScrollView>()->ScrollTo(*button.Get<UiRect>());
    }
  }

 private:
  // Remembered so that a player can scroll away from the choice by hand without being pulled back
  // until another button is highlighted.
  Ref<ButtonController> shown;
};

// Of the row's 38 units, the texts share the top 24 and the bar takes 12 near the bottom. The
// width of 0 is left for the layout to stretch.
void BuildStatsRow(SceneObject& root) {
  PlaceElement(root, Sized({0, 38}));
  auto& row = root.Add<StatsInstance>();
  row.labelText = AddReadout(root, "Label", Filling(0, 14, 0, 0),
                             {.size = 17, .color = palette::kQuietText, .align = Align::Left, .bold = true});
  row.valueText = AddReadout(root, "Value", Filling(0, 14, 0, 0), {.size = 18, .align = Align::Right, .bold = true});
  // AddBar gives the inner fill, so the controller is put on the object around it and told which
  // image to change.
  Image& fill = AddBar(root, "Bar", Filling(0, 1, 0, 25), palette::kSky);
  row.fillBar = fill.Object().Parent()->Add<UIFillBarController>();
  row.fillBar->barFill = fill;
}

// `heading` holds the name over the description, and `rows` lays out the figures.
void Furnish(StatsController& stats, SceneObject& heading, SceneObject& rows) {
  // The name spans the heading's width in its top 40 units; the description begins at 44, which
  // leaves a gap of 4.
  stats.labelText = AddReadout(heading, "Name", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 40}},
                               {.size = 30, .color = palette::kAccent, .align = Align::Left, .bold = true});
  stats.descriptionText =
      AddReadout(heading, "Description", Filling(0, 0, 0, 44), {.size = 19, .align = Align::TopLeft, .wraps = true});
  stats.statsInstancePrefab = Prototype("Stats Row", BuildStatsRow).Get<StatsInstance>();
  stats.statsInstanceParent = rows;
  auto& layout = rows.Add<Layout>();
  layout.stretches = true;
  layout.spacing = {4, 4};
}

VehicleStatsController& AddShipStats(SceneObject& page) {
  // A place gives the middle of an element, so half the width is added to the margin to bring the
  // panel's left edge to kMargin.
  SceneObject& panel =
      AddPanel(page, "Ship Stats", At(Align::Left, {kMargin + kPanelWidth / 2, 10}, {kPanelWidth, 390})).Object();
  auto& stats = panel.Add<VehicleStatsController>();
  // The rows get 390 - 20 - 202 = 168 units of height. Four rows of 38 with three gaps of 4 need
  // 164, so a fifth would not fit.
  Furnish(stats, AddElement(panel, "Heading", Filling(22, 200, 22, 16)),
          AddElement(panel, "Rows", Filling(22, 20, 22, 202)));
  auto& figures = panel.Add<ShipStats>();
  figures.statsController = stats;
  stats.vehicleStatsOverrideControllers = {figures};
  return stats;
}

// The overrides for guns and missiles share one ModuleStatsController and differ in the module
// type they are given. Damage is listed against hull and shield.
template <class Override>
Override& AddWeaponStats(ModuleStatsController& stats, Asset<ModuleType> type) {
  auto& figures = stats.Object().Add<Override>();
  figures.statsController = stats;
  figures.moduleType = std::move(type);
  figures.damageStatsHealthTypes = {health_types::Hull(), health_types::Shield()};
  return figures;
}

ModuleStatsController& AddModuleStats(SceneObject& page) {
  SceneObject& panel =
      AddPanel(page, "Module Stats", At(Align::Bottom, {0, kMargin + kStatsHeight}, {590, 2 * kStatsHeight})).Object();
  // The controller sits on the page and the panel is merely its statsObject, so switching the
  // panel off leaves the controller itself active.
  auto& stats = page.Add<ModuleStatsController>();
  stats.statsObject = panel;
  // The heading takes the left 278 of the panel's 590 units and the rows the right 248. The height
  // left for rows is 196 - 28 = 168, the same as on the ship page.
  Furnish(stats, AddElement(panel, "Heading", Filling(22, 14, 290, 14)),
          AddElement(panel, "Rows", Filling(320, 14, 22, 14)));
  stats.moduleStatsOverrideControllers = {
      AddWeaponStats<GunWeaponStatsOverrideController>(stats, module_types::Gun()),
      AddWeaponStats<MissileWeaponStatsOverrideController>(stats, module_types::Missile())};
  return stats;
}

// Serves as the template for both lists. The controller goes on the root, where the template is
// asked for it, and the visible button fills the root as a child.
void BuildListButton(SceneObject& root, bool withPicture) {
  PlaceElement(root, Sized({0, kButtonHeight}));
  auto& item = root.Add<ButtonController>();
  item.button = AddButton(root, withPicture ? "Module Choice" : "Mount Choice", Filling(), {});
  SceneObject& face = item.button->Object();
  item.buttonImage = face.Get<Image>();
  // KeepChoiceInView compares the image with this colour, so it must differ from the unselected
  // one.
  item.selectedColor = palette::kCobalt;
  item.unselectedColor = palette::kPanelRaised;
  item.buttonText = AddReadout(face, "Label", Filling(withPicture ? 78 : 18, 6, 10, 0),
                               {.size = 22, .align = Align::Left, .bold = true});
  // The picture spans 8 to 72 from the left, just short of the label at 78. Being 64 high on a
  // button of 58, it stands 6 above the top edge, which is the gap between rows.
  if (withPicture) item.iconImage = AddImage(face, "Picture", At(Align::Left, {40, 3}, {64, 64}), nullptr);
}

// A side panel with a title between two buttons that step through its list. `side` is 0 for the left, 1 for the right.
SceneObject& AddListPanel(SceneObject& page, ButtonsListManager& list, const std::string& what, float side,
                          float footer, const std::function<void(bool forward)>& cycle) {
  // The factor 1 - 2 * side is 1 on the left and -1 on the right, so the margin always points
  // inwards. The height is the page's less 216, and raising the middle by 8 leaves 116 free below,
  // which is kBarHeight, and 100 above, which clears the title.
  const Place place{
      {side, 0}, {side, 1}, {side, 0.5f}, {kMargin * (1 - 2 * side), 8}, {kPanelWidth, 16 - 2 * kBarHeight}};
  SceneObject& panel = AddPanel(page, what + "s", place).Object();
  AddText(panel, "Title", At(Align::Top, {0, -39}, {140, 36}), what + "s",
          {.size = 26, .color = palette::kAccent, .bold = true});
  // `cycle` is captured by value because the parameter is a reference that may be gone once the
  // panel is built, while the button keeps its listener.
  AddButton(panel, "Previous " + what, At(Align::TopLeft, {43, -42}, Vec2(kButtonHeight)), {.icon = icons::ArrowUp()})
      .Clicked.Listen(list, [cycle] { cycle(false); });
  AddButton(panel, "Next " + what, At(Align::TopRight, {-43, -42}, Vec2(kButtonHeight)), {.icon = icons::ArrowDown()})
      .Clicked.Listen(list, [cycle] { cycle(true); });
  Layout& rows = AddScrollView(panel, what + " List", Filling(4, footer, 4, 76), Layout::Kind::Column);
  rows.spacing = {6, 6};
  // Must go on the object that has the Layout and lies inside the scroll view, as the component
  // looks for both from there.
  rows.Object().Add<KeepChoiceInView>().list = list;
  list.buttonsParent = rows.Object();
  return panel;
}

// The listeners hold the manager by reference, so it must live as long as these buttons.
void AddModuleLists(SceneObject& page, LoadoutManager& loadout) {
  auto& mounts = page.Add<LoadoutModuleMountMenuController>();
  mounts.buttonPrefab =
      Prototype("Mount Button", [](SceneObject& root) { BuildListButton(root, false); }).Get<ButtonController>();
  AddListPanel(page, mounts, "Mount", 0, 10, [&loadout](bool forward) { loadout.CycleModuleMount(forward, true); });
  loadout.mountMenuController = mounts;

  auto& modules = page.Add<LoadoutModuleMenuController>();
  modules.buttonPrefab =
      Prototype("Module Button", [](SceneObject& root) { BuildListButton(root, true); }).Get<ButtonController>();
  // The footer of 78 keeps the list above the Clear Mount button, which is 58 high around 42 and
  // so reaches up to 71.
  SceneObject& panel =
      AddListPanel(page, modules, "Module", 1, 78, [&loadout](bool forward) { loadout.CycleModule(forward, true); });
  AddButton(panel, "Clear Mount", At(Align::Bottom, {0, 42}, {kPanelWidth - 28, kButtonHeight}),
            {"Leave Empty", icons::Close(), palette::kWine})
      .Clicked.Listen(loadout, &LoadoutManager::ClearModuleMount);
  loadout.moduleMenuController = modules;
}

void AddTips(SceneObject& page) {
  constexpr float kWidth = kPanelWidth - 44;
  SceneObject& panel =
      AddPanel(page, "Tips", At(Align::Right, {-kMargin - kPanelWidth / 2, 90}, {kPanelWidth, 230})).Object();
  AddText(panel, "Title", At(Align::Top, {0, -39}, {150, 36}), "Pilot's Tips",
          {.color = palette::kAccent, .bold = true});
  SceneObject& window = AddElement(panel, "Window", Filling(22, 14, 22, 84));
  window.Add<Clipper>();
  auto& scroller = panel.Add<ItemScroller>();
  scroller.scrollContents = AddElement(window, "Strip");
  // The tips lie side by side in the strip, 300 apart, while the window is 256 wide. The next
  // tip's box starts 172 from the middle, beyond the window's edge at 128, so the clipper hides
  // it.
  scroller.itemSpacing = kPanelWidth;
  scroller.numItems = Count(kTips);
  scroller.numItemsShowing = 1;
  for (int index = 0; index < Count(kTips); ++index) {
    AddText(*scroller.scrollContents, "Tip", At(Align::Center, {index * scroller.itemSpacing, 0}, {kWidth, 128}),
            kTips[index], {.size = 20, .wraps = true});
  }
  // The inner listener outlives this function, so it holds the scroller component itself and a
  // copy of `forward`, and none of the locals.
  const auto addArrow = [&](std::string name, Align corner, float x, Asset<Sprite> icon, bool forward) -> SceneObject& {
    Button& arrow =
        AddButton(panel, std::move(name), At(corner, {x, -42}, Vec2(kButtonHeight)), {.icon = std::move(icon)});
    arrow.Clicked.Listen(scroller, [&scroller, forward] { scroller.ScrollBasicDemoButtons(forward); });
    return arrow.Object();
  };
  scroller.scrollLeftButton = addArrow("Previous Tip", Align::TopLeft, 43, icons::ArrowLeft(), false);
  scroller.scrollRightButton = addArrow("Next Tip", Align::TopRight, -43, icons::ArrowRight(), true);
}

// Where the ship is seen: between the side panels, below the title and above what stands along the bottom.
void AddStage(SceneObject& page, float bottom) {
  // Comes to 24 + 300 + 12 = 336 on either side.
  constexpr float kSide = kMargin + kPanelWidth + kStageGap;
  // HangarFraming finds this element by name and uses its rectangle at once, so a page in which a
  // ship is framed cannot do without it.
  AddElement(page, std::string(kStageName), Filling(kSide, bottom, kSide, kTitleDepth + kStageGap));
}

// A page has a title, and a button in the bottom left corner that leads back.
Button& AddTitleAndWayBack(SceneObject& page, std::string title, const std::string& back) {
  // The text is 60 high around a point 54 below the top, so it ends at kTitleDepth, from which the
  // stage is measured.
  AddText(page, "Title", At(Align::Top, {0, 30 - kTitleDepth}, {600, 60}), std::move(title),
          {.size = 44, .bold = true, .outlined = true});
  // Both pages bind the same keys to their way back, so they must not be active together, or one
  // press would act on both.
  return AddButton(page, back, At(Align::BottomLeft, {kMargin + kPanelWidth / 2, kMargin + 38}, {kPanelWidth, 76}),
                   {back, icons::ArrowLeft(), palette::kPanelRaised, {"<Keyboard>/escape", "<Gamepad>/buttonEast"}});
}

SceneObject& AddShipPage(SceneObject& canvas, LoadoutManager& loadout) {
  SceneObject& page = AddElement(canvas, "Ship Page");
  auto& loader = page.Add<SceneLoader>();
  loader.sceneName = kMainMenuScene;
  AddTitleAndWayBack(page, "Choose your ship", "Main Menu").Clicked.Listen(loader, [&loader] { loader.LoadScene(); });
  AddStage(page, kMargin + kBarHeight);
  loadout.vehicleStatsController = AddShipStats(page);
  AddTips(page);
  // The middle button reaches 128 to either side and its neighbours begin at 142, which leaves
  // gaps of 14.
  const auto inBottomRow = [](float x, float width) { return At(Align::Bottom, {x, kMargin + 38}, {width, 76}); };
  AddButton(page, "Previous Ship", inBottomRow(-190, 96),
            {.icon = icons::ArrowLeft(), .shortcuts = {"<Keyboard>/a", "<Gamepad>/leftShoulder"}})
      .Clicked.Listen(loadout, [&loadout] { loadout.CycleVehicleSelection(false); });
  // True moves on to the module page; the Ships button there passes false to return.
  AddButton(page, "Arm Ship", inBottomRow(0, 256), {"Arm Ship", icons::Gear(), palette::kCobalt})
      .Clicked.Listen(loadout, [&loadout] { loadout.CycleMenuState(true); });
  AddButton(page, "Next Ship", inBottomRow(190, 96),
            {.icon = icons::ArrowRight(), .shortcuts = {"<Keyboard>/d", "<Gamepad>/rightShoulder"}})
      .Clicked.Listen(loadout, [&loadout] { loadout.CycleVehicleSelection(true); });
  return page;
}

SceneObject& AddModulePage(SceneObject& canvas, LoadoutManager& loadout) {
  SceneObject& page = AddElement(canvas, "Module Page");
  AddTitleAndWayBack(page, "Arm your ship", "Ships").Clicked.Listen(loadout, [&loadout] {
    loadout.CycleMenuState(false);
  });
  AddModuleLists(page, loadout);
  loadout.moduleStatsController = AddModuleStats(page);
  // The bottom is 24 + 196 + 12 = 232, against 140 on the ship page, because the module's stats
  // stand in the middle here.
  AddStage(page, kMargin + 2 * kStatsHeight + kStageGap);
  return page;
}

}  // namespace

// Fills the manager's fields for both pages, which HangarFraming reads to find the stage, so it
// has to run before the scene's first frame.
void AddLoadoutScreen(Scene& scene, LoadoutManager& loadout) {
  SceneObject& canvas = AddCanvas(scene, "Loadout Screen");
  loadout.shipSelectionUI = AddShipPage(canvas, loadout);
  loadout.moduleSelectionUI = AddModulePage(canvas, loadout);
  // Belongs to the canvas and not to a page, so a change of page does not take it away.
  Button& start = AddButton(canvas, "Start Mission",
                            At(Align::BottomRight, {-kMargin - kPanelWidth / 2, kMargin + 38}, {kPanelWidth, 76}),
                            {"Start Mission", icons::Play(), palette::kLeaf, {"<Gamepad>/start"}});
  start.Clicked.Listen(loadout, &LoadoutManager::StartMission);
  canvas.Add<FocusScope>().first = start;
  loadout.blackout = AddImage(canvas, "Blackout", Filling(), nullptr, kBlack).Object();
}

}  // namespace content::space
