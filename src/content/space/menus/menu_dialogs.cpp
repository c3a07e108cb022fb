/*
 * Builds the dialogs for the controls, the sharing of power and the trigger groups. In each,
 * AddMenuDialog first makes the common frame, its close button and the default focus, and leaves
 * the dialog switched off; the rest is then added to the panel it returns. The Build functions
 * make templates for rows and cells, which are handed to the menu controllers together with the
 * parents to put them under. Buttons, keys and the power ball end in calls to those controllers,
 * which hold the state.
 */
#include "content/space/menus/menu_dialogs.h"

#include "combat/input/event_inputs.h"
#include "combat/menus/controls_menu.h"
#include "combat/menus/trigger_groups_menu.h"
#include "combat/power/power_management_menu.h"
#include "combat/triggers/triggerables_manager.h"
#include "engine/input/input.h"

namespace content::space {
namespace {

constexpr float kRowHeight = 58;
constexpr TextStyle kNote{.size = 19, .color = palette::kQuietText, .wraps = true};

// Makes a button of a template's root, which the screen kit builds as a child.
Button& FillWithButton(SceneObject& root, std::string name, Vec2 size, ButtonStyle style) {
  // The size goes on the root, which is what a layout arranges, and the button merely fills it.
  PlaceElement(root, Sized(size));
  return AddButton(root, std::move(name), Filling(), std::move(style));
}

// The controls menu.

void BuildBindingGroup(SceneObject& root) {
  PlaceElement(root, Sized({0, 44}));
  // The 12 units kept free above the label set a group apart from the bindings before it.
  root.Add<ControlsMenuGroupItem>().groupLabelText = AddReadout(
      root, "Group", Filling(6, 0, 6, 12), {.size = 21, .color = palette::kAccent, .align = Align::Left, .bold = true});
}

// It does nothing when pressed, but takes the focus, so that a gamepad can scroll the list.
void BuildBindingRow(SceneObject& root) {
  SceneObject& row =
      FillWithButton(root, "Binding", {0, 44}, {.color = palette::kPanelRaised.WithAlpha(0.7f)}).Object();
  // The item belongs on the root, not on the button inside it, because the template's root is
  // asked for it.
  auto& item = root.Add<ControlsMenuItem>();
  // The two texts share the row from opposite ends. Their boxes overlap in the middle, so either
  // may be long, but not both.
  item.actionText = AddReadout(row, "Action", Filling(18, 0, 300, 0), {.size = 21, .align = Align::Left});
  item.inputText = AddReadout(row, "Input", Filling(300, 0, 18, 0),
                              {.size = 21, .color = palette::kCream, .align = Align::Right, .bold = true});
}

// The power menu.

// Brings the ball to wherever the triangle is touched.
class PowerBallHandle : public Component, public PressHandler, public DragHandler {
 public:
  Ref<PowerManagementMenuController> menu;

  // A press is treated as a drag that has not moved yet, so a single touch is enough to bring the
  // ball.
  void WhenPressed(const Pointer& pointer) override { WhenDragged(pointer); }
  void WhenDragged(const Pointer& pointer) override {
    // Dividing by the triangle's height gives the unit of the apex positions, so a point one
    // height away from the origin becomes a vector of length 1. A touch outside the triangle is
    // passed on as it is.
    menu->MovePowerBallTo(menu->triangle->ScreenToLocal(pointer->position) / menu->TriangleHeight());
  }
};

using PowerMenu = PowerManagementMenuController;
// Used both to draw the sprite and to tell the menu how large the triangle is. With two different
// values the ball would miss the drawn corners.
constexpr float kTriangleShare = 0.62f;  // of the height of its square

// Gives the solid face or the lines that go over it. Both are drawn from the menu's own apex
// positions, so the picture follows if those change.
Asset<Sprite> PowerTriangle(bool filled) {
  const auto draw = [](bool solid) {
    const float height = 2 * kTriangleShare;
    // A drawing's square is 2 units high, so the share is doubled: the triangle is 1.24 units
    // high.
    const Vec2 engines = PowerMenu::enginesApexPos * height, weapons = PowerMenu::weaponsApexPos * height,
               shields = PowerMenu::shieldsApexPos * height;
    // On the solid face the thick outline pushes the edge out by 0.1, half its width, which also
    // rounds the corners and lets the face reach beyond the thin lines.
    Drawing drawing = Drawing().Line({engines, weapons, shields, engines}, solid ? 0.2f : 0.035f);
    if (solid) return drawing.Polygon({engines, weapons, shields}).ToSprite("Power Triangle");
    // Adds three spokes from the corners to the origin, the point to which Share Evenly sends the
    // ball.
    return drawing.Line({engines, {}, weapons}, 0.035f).Line({{}, shields}, 0.035f).ToSprite("Power Lines");
  };
  // Both sprites are drawn on the first call and shared afterwards. Their order matters, as
  // `filled` is the index: false is 0 and true is 1.
  static const Asset<Sprite> sprites[] = {draw(false), draw(true)};
  return sprites[filled];
}

// Has to come before AddPowerCorner, which reads the triangle's place and height from the menu.
void AddPowerTriangle(SceneObject& panel, PowerMenu& menu) {
  SceneObject& area = AddTouchArea(panel, "Power Triangle", At(Align::Left, {290, 24}, {460, 460}));
  AddImage(area, "Face", Filling(), PowerTriangle(true), palette::kInk.WithAlpha(0.75f));
  AddImage(area, "Lines", Filling(), PowerTriangle(false), palette::kSlate);
  Image& ball = AddShape(area, "Power Ball", Sized({44, 44}), palette::kSnow, 22);
  ball.lip = 4;
  ball.shadow = 10;
  // The handle is on the whole area and not on the ball, so the player need not hit the ball to
  // move it.
  area.Add<PowerBallHandle>().menu = menu;
  menu.triangle = area.Get<UiRect>();
  menu.triangleFractionOfRectHeight = kTriangleShare;
  menu.powerBall = ball.Object();
}

// A button beyond one corner, which sends all the power there.
void AddPowerCorner(SceneObject& panel, PowerMenu& menu, const std::string& name, Color color, Vec2 apex, Vec2 offset) {
  // Scales the apex from shares of the height to the panel's units, then moves outwards by
  // `offset`. The sum holds because triangle and button are both placed from the middle of the
  // panel's left edge; anchoring one elsewhere would part them.
  const Vec2 place = menu.triangle->AnchoredPosition() + apex * menu.TriangleHeight() + offset;
  AddButton(panel, "Power To " + name, At(Align::Left, place, {160, kRowHeight}), {.label = name, .color = color})
      .Clicked.Listen(menu, [&menu, apex] { menu.MovePowerBallTo(apex); });
}

SubsystemPowerInfoController& AddPowerInfo(SceneObject& panel, const std::string& name, Color color, float y) {
  // The name and the amount share the upper 36 of the row's 70 units, aligned to opposite ends,
  // and the bars take 22 below them.
  SceneObject& row = AddElement(panel, name + " Power", At(Align::TopRight, {-220, y}, {360, 70}));
  AddText(row, "Name", Filling(0, 34, 0, 0), name, {.color = color, .align = Align::Left, .bold = true});
  SceneObject& bars = AddShape(row, "Bars", Filling(0, 6, 0, 42), palette::kInk.WithAlpha(0.75f), 5).Object();
  auto& layout = bars.Add<Layout>(Layout::Kind::Row);
  // Without spacing the fixed and the dealt power join into one bar, the fixed part first.
  layout.spacing = {};
  layout.align = Align::Left;
  layout.stretches = true;
  auto& info = row.Add<SubsystemPowerInfoController>();
  info.barsParent = bars.Get<UiRect>();
  // Both bars start without a size: the layout stretches their height, and their widths are left
  // to the info controller.
  info.fixedPowerBar = AddShape(bars, "Fixed", Sized({}), color.Shaded(0.6f), 3).Get<UiRect>();
  info.distributablePowerBar = AddShape(bars, "Dealt", Sized({}), color, 3).Get<UiRect>();
  info.subsystemPowerText = AddText(row, "Amount", Filling(0, 34, 0, 0), "", {.align = Align::Right});
  return info;
}

// The controls refer to the axes by name, so the names in DefineAxis and in the inputs below must
// stay the same.
void AddPowerBallAxes(PowerMenu& menu) {
  input::DefineAxis({"A/D", {Key::A}, {Key::D}, {"<Gamepad>/rightStick/x"}});
  // The negative key comes first here, as with A before D, so S is down and W is up although the
  // name has them the other way round.
  input::DefineAxis({"W/S", {Key::S}, {Key::W}, {"<Gamepad>/rightStick/y"}});
  auto& controls = menu.Object().Add<PowerManagementMenuControls>();
  controls.powerManagementMenuController = menu;
  controls.powerBallMoveHorizontalInput = {"Power Menu", "Move ball across", "A/D"};
  controls.powerBallMoveVerticalInput = {"Power Menu", "Move ball up and down", "W/S"};
}

// The trigger groups menu.

using GroupsMenu = TriggerableGroupsMenuController;
constexpr float kColumnWidth = 132;

// Both faces are made once and shared by the cells. `selected` is the index, so the outlined face
// must stay first.
Asset<Sprite> CellFace(bool selected) {
  constexpr float kCorner = 0.258f;
  const Drawing solid = Drawing().Block({}, {1.94f, 1.94f}, 0.26f);
  // The smaller block is cut out of a copy, which leaves a rim (1.94 - 1.84) / 2 = 0.05 wide and
  // keeps `solid` whole for the selected face.
  static const Asset<Sprite> faces[] = {
      Stretchable(Drawing(solid).Block({}, {1.84f, 1.84f}, 0.23f).CutOut(), "Cell", kCorner),
      Stretchable(solid, "Selected Cell", kCorner)};
  return faces[selected];
}

// Gives a group's or a trigger's item its face, and makes that select it. Gives the text on the face.
template <class Item>
Text& MakeSelectable(Item& item, Button& button, Color color) {
  item.buttonImage = button.Get<Image>();
  item.buttonImage->color = color;
  // The image gets the unselected face at once, so the item looks right before anything has been
  // selected. The colour set above stays: selection is shown by a solid face in place of an
  // outline.
  item.buttonImage->sprite = item.unselectedSprite = CellFace(false);
  item.selectedSprite = CellFace(true);
  button.Clicked.Listen(item, [&item] { item.Select(true); });
  return AddText(button.Object(), "Label", Filling(6), "", {.bold = true});
}

// The header and the group rows both use this layout with cells of kColumnWidth, which keeps a
// weapon's heading above its column.
void AddRowLayout(SceneObject& row) {
  PlaceElement(row, Sized({0, kRowHeight}));
  row.Add<Layout>(Layout::Kind::Row).align = Align::Left;
}

void BuildWeaponHeading(SceneObject& root) {
  PlaceElement(root, Sized({kColumnWidth, kRowHeight}));
  root.Add<TriggerGroupsMenuLabelItemController>().itemText =
      AddText(root, "Label", Filling(2), "", {.size = 19, .color = palette::kQuietText, .bold = true, .wraps = true});
}

// The group's own button is the row's first cell and stands in the column that the header leaves
// empty.
void BuildGroupRow(SceneObject& root) {
  AddRowLayout(root);
  auto& item = root.Add<TriggerGroupsMenuGroupItemController>();
  item.groupLabelText =
      MakeSelectable(item, AddButton(root, "Group", Sized({kColumnWidth, kRowHeight}), {}), palette::kLeaf);
}

void BuildTriggerCell(SceneObject& root) {
  auto& item = root.Add<TriggerGroupsMenuTriggerItemController>();
  item.triggerValueText =
      MakeSelectable(item, FillWithButton(root, "Trigger Cell", {kColumnWidth, kRowHeight}, {}), palette::kCobalt);
  item.selectedTextColor = palette::kAccent;
}

void AddTriggerNumbers(SceneObject& panel, GroupsMenu& menu) {
  // The position in this table is the trigger's number, passed on by key and button alike, so the
  // entries cannot be reordered freely.
  constexpr std::pair<Key, const char*> kTriggers[] = {
      {Key::Digit0, "0  Fire"}, {Key::Digit1, "1  Missile"}, {Key::Digit2, "2  Off"}};
  auto& keys = menu.Object().Add<TriggerGroupsMenuControls>();
  keys.triggerGroupsMenuController = menu;
  for (int trigger = 0; trigger < Count(kTriggers); ++trigger) {
    const auto& [key, label] = kTriggers[trigger];
    // This is also the button's object name, by which AddTriggerGroupsMenu finds its first focus.
    const std::string name = fmt::format("Trigger {}", trigger);
    keys.triggerIndexInputs.push_back({trigger, {"Trigger Groups", name, key}});
    // The middles are at 118, 284 and 450, so buttons 156 wide stand 10 apart, and the first lines
    // up with the well's left edge at 40.
    AddButton(panel, name, At(Align::BottomLeft, {118.f + 166 * trigger, 58}, {156, 62}),
              {.label = label, .color = palette::kCobalt})
        .Clicked.Listen(menu, [&menu, trigger] { menu.SetTriggerGroupTriggerValue(trigger); });
  }
}

// The last group cannot be removed, as nothing would fire without one.
void AddGroupButtons(SceneObject& panel, GroupsMenu& menu) {
  Button& add = AddButton(panel, "Add Group", At(Align::BottomRight, {-306, 58}, {168, 62}),
                          {.label = "Add", .color = palette::kLeaf});
  Button& remove = AddButton(panel, "Remove Group", At(Align::BottomRight, {-126, 58}, {172, 62}),
                             {.label = "Remove", .color = palette::kWine});
  add.Clicked.Listen(menu, &GroupsMenu::AddNewGroup);
  remove.Clicked.Listen(menu, &GroupsMenu::RemoveFocusedGroup);
  // Listens after the handlers that add and remove, so that it counts the groups as they are after
  // the click: removing one of two leaves one, and the button is disabled. Opening counts again,
  // as the groups may have changed since. The listener uses references to the button and the menu,
  // not the loop's own variable, which is gone by then.
  for (Signal<>* change : {&menu.onMenuOpened, &add.Clicked, &remove.Clicked})
    change->Listen(remove, [&] { remove.interactable = menu.triggerablesManager->NumGroups() > 1; });
}

// W and S step through the groups, and A and D through the weapons.
void AddCyclingKeys(GroupsMenu& menu) {
  auto& keys = menu.Object().Add<CustomInputGeneric>();
  // `cycle` is one of the menu's methods, so one helper serves both directions and both kinds of
  // step.
  const auto bind = [&](Key key, auto cycle, bool forward) {
    // The reference is good only until the list grows again, so an item is filled in completely
    // before the next is added.
    CustomInputEventItem& item = keys.inputItems.emplace_back();
    item.customInput.key = key;
    item.onInputDown.Listen(menu, [&menu, cycle, forward] { (menu.*cycle)(forward, true); });
  };
  bind(Key::W, &GroupsMenu::CycleSelectedTriggerGroup, false);
  bind(Key::S, &GroupsMenu::CycleSelectedTriggerGroup, true);
  bind(Key::A, &GroupsMenu::CycleFocusedTriggerItem, false);
  bind(Key::D, &GroupsMenu::CycleFocusedTriggerItem, true);
}

}  // namespace

// Call this before setting a menu's own first focus, as it sets one itself.
SceneObject& AddMenuDialog(SimpleMenuManager& menu, std::string title, Vec2 size) {
  SceneObject& panel = AddDialog(menu.Object(), "Dialog", std::move(title), size);
  panel.Get<Image>()->color.a = 1;  // the pause menu may lie beneath
  Button& close = AddButton(panel, "Close", At(Align::TopRight, {-52, -46}, {64, 60}),
                            {.icon = icons::Close(), .shortcuts = {"<Keyboard>/escape", "<Gamepad>/buttonEast"}});
  close.Clicked.Listen(menu, &SimpleMenuManager::CloseMenu);
  // The panel's parent is switched, not the panel, so whatever else the dialog has under that
  // parent appears and goes with it.
  menu.UIObjects = {panel.Parent()};
  // The controls menu keeps this focus; the other two replace it with a button of their own.
  menu.firstSelected = close.Object();
  panel.Parent()->SetActive(false);
  return panel;
}

ControlsMenuController& AddControlsMenu(SceneObject& canvas) {
  auto& menu = AddElement(canvas, "Controls Menu").Add<ControlsMenuController>();
  SceneObject& panel = AddMenuDialog(menu, "Controls", {760, 660});
  // The list ends 104 above the panel's bottom, 10 clear of the note, whose top is at 54 + 40 =
  // 94.
  Layout& list = AddScrollView(panel, "Bindings", Filling(26, 104, 26, kDialogTitleHeight + 8), Layout::Kind::Column);
  list.spacing = {4, 4};
  // This is fixed text, so a change of keys must be made here by hand as well.
  AddText(panel, "Note", At(Align::Bottom, {0, 54}, {700, 80}),
          "Pitch and Horizontal axes: arrows  ·  Vertical axis: W, S  ·  Roll: A, D  ·  Strafe: Q, E, Ctrl, Space\n"
          "Left mouse button: guns  ·  Right mouse button: missiles  ·  R: radar zoom\n"
          "Esc: pause  ·  P: power  ·  G: trigger groups  ·  F1: this list",
          kNote);
  menu.controlsMenuItemsParent = list.Object();
  menu.controlsMenuGroupItemPrefab = Prototype("Binding Group", BuildBindingGroup).Get<ControlsMenuGroupItem>();
  menu.controlsMenuItemPrefab = Prototype("Binding Row", BuildBindingRow).Get<ControlsMenuItem>();
  return menu;
}

PowerManagementMenuController& AddPowerMenu(SceneObject& canvas) {
  auto& menu = AddElement(canvas, "Power Menu").Add<PowerMenu>();
  SceneObject& panel = AddMenuDialog(menu, "Power", {1000, 620});
  // The corners that follow are placed by the triangle's rectangle, so it comes first. Engines and
  // weapons are moved up from their corners and shields down, which puts the buttons outside the
  // triangle.
  AddPowerTriangle(panel, menu);
  AddPowerCorner(panel, menu, "Engines", kEnginesColor, PowerMenu::enginesApexPos, {0, 64});
  AddPowerCorner(panel, menu, "Weapons", kWeaponsColor, PowerMenu::weaponsApexPos, {0, 64});
  AddPowerCorner(panel, menu, "Shields", kShieldColor, PowerMenu::shieldsApexPos, {0, -64});
  menu.totalPowerText = AddText(panel, "Total", At(Align::TopRight, {-220, -126}, {360, 36}), "",
                                {.size = 26, .align = Align::Left, .bold = true});
  // The rows are 82 apart and 70 high, which leaves 12 between them.
  menu.enginesInfoController = AddPowerInfo(panel, "Engines", kEnginesColor, -196);
  menu.weaponsInfoController = AddPowerInfo(panel, "Weapons", kWeaponsColor, -278);
  menu.shieldsInfoController = AddPowerInfo(panel, "Shields", kShieldColor, -360);
  AddText(panel, "Note", At(Align::TopRight, {-220, -450}, {360, 76}),
          "Drag the ball towards what needs power, or move it with W A S D or the right stick.", kNote);
  Button& balance =
      AddButton(panel, "Balance", At(Align::BottomRight, {-220, 72}, {360, 62}), {.label = "Share Evenly"});
  // The zero vector is the middle of the triangle, where no subsystem is favoured.
  balance.Clicked.Listen(menu, [&menu] { menu.MovePowerBallTo({}); });
  // Replaces the close button that AddMenuDialog chose, so it must come after that call.
  menu.firstSelected = balance.Object();
  AddPowerBallAxes(menu);
  return menu;
}

TriggerableGroupsMenuController& AddTriggerGroupsMenu(SceneObject& canvas) {
  auto& menu = AddElement(canvas, "Trigger Groups Menu").Add<GroupsMenu>();
  SceneObject& panel = AddMenuDialog(menu, "Trigger Groups", {1000, 620});
  SceneObject& well = AddShape(panel, "Well", Filling(40, 160, 40, kDialogTitleHeight + 14),
                               palette::kInk.WithAlpha(0.5f), kPlateRadius)
                          .Object();
  SceneObject& table = AddScrollView(well, "Groups", Filling(4), Layout::Kind::Column).Object();
  // The header is added before any group, so it is the first row of the same column and scrolls
  // with the groups.
  SceneObject& header = table.AddChild("Header");
  AddRowLayout(header);
  // An empty cell above the group buttons. Without it the weapon headings would begin one column
  // too far to the left.
  AddElement(header, "Corner", Sized({kColumnWidth, kRowHeight}));
  menu.groupItemParent = table;
  menu.labelItemParent = header;
  menu.labelItemPrefab = Prototype("Weapon Heading", BuildWeaponHeading).Get<TriggerGroupsMenuLabelItemController>();
  menu.groupItemPrefab = Prototype("Group Row", BuildGroupRow).Get<TriggerGroupsMenuGroupItemController>();
  menu.triggerItemPrefab = Prototype("Trigger Item", BuildTriggerCell).Get<TriggerGroupsMenuTriggerItemController>();

  AddText(panel, "Note", At(Align::Bottom, {0, 126}, {920, 30}),
          "The green group is the one in use. Pick a weapon in it, then the trigger that fires it.", kNote);
  AddTriggerNumbers(panel, menu);
  AddGroupButtons(panel, menu);
  // Found by name, so the trigger buttons must already be there and keep the names that
  // AddTriggerNumbers gives them.
  menu.firstSelected = panel.FindChild("Trigger 1");
  AddCyclingKeys(menu);
  return menu;
}

}  // namespace content::space
