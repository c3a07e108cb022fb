/*
 * Assembles screens from scene objects. The Add functions stack up: AddElement makes a child and
 * places it, AddImage puts a picture or plain colour on it, and AddShape, AddBlock and AddPanel
 * add the look. Controls take such parts and hand them to a component through AddControl, which
 * also wires up the click sound. Several functions read an element's size while they build, to
 * choose text sizes and margins, so a parent should have its size before its children are added.
 */
#include "content/kit/screen.h"

#include "content/kit/icons.h"
#include "content/kit/synth.h"

namespace content {
namespace {

constexpr float kPanelRadius = 22;
constexpr float kButtonRadius = 16;
// The lip takes up the bottom of a block, so whatever sits on the block moves up by half of it to
// look centred.
constexpr float kLip = 6;
constexpr float kSheen = 0.1f;
constexpr float kRowHeight = 58;
constexpr float kPadOpacity = 0.55f;
constexpr Vec2 kBadge{22, 22};
constexpr Color kRim = kWhite.WithAlpha(0.1f);
constexpr Color kGroove = palette::kInk.WithAlpha(0.7f);

// It outlives the button, whose click may close a panel or load a scene.
void PlayClick() {
  static RunLocal<Ref<SoundSource>> speaker;
  // The one speaker is made at the first click and then shared by all controls. Being neither
  // positional nor paused, it sounds the same anywhere and in a pause menu too.
  if (!*speaker) {
    SceneObject& object = SceneObject::Create("Click Sound");
    object.KeepAcrossLoads();
    *speaker = object.Add<SoundSource>();
    (*speaker)->positional = false;
    (*speaker)->ignoresPause = true;
  }
  (*speaker)->PlayOneShot(sounds::Click());
}

// The weights add up to 1 and green counts most: pure yellow comes to 0.89 and gets dark ink, pure
// green to 0.59 and gets light text. Alpha plays no part.
Color InkOn(Color background) {
  constexpr float kLightEnough = 0.62f;
  const float brightness = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
  return brightness > kLightEnough ? palette::kInk : palette::kText;
}

// Between two points of the parent, given as fractions.
Place Between(Vec2 min, Vec2 max) { return {.anchorMin = min, .anchorMax = max}; }

// The element must have a UiRect already.
Vec2 SizeOf(const SceneObject& element) { return element.Get<UiRect>()->Size(); }

// Stands proud of its panel, like a painted block.
Image& AddBlock(SceneObject& parent, std::string name, Place place, Color color, float radius = kButtonRadius) {
  Image& block = AddShape(parent, std::move(name), place, color, radius);
  block.takesPointers = true;
  block.sheen = kSheen;
  // A see-through block has no lip.
  block.lip = color.a < 1 ? 0 : kLip;
  return block;
}

Image& AddKnob(SceneObject& parent, float diameter) {
  Image& knob = AddShape(parent, "Knob", Sized(Vec2(diameter)), palette::kSnow);
  knob.lip = kLip / 2;
  knob.shadow = 6;
  return knob;
}

// The extra arguments go to the control's constructor, as with a toggle's first state. The face
// need not be on the control's own object: a slider's is its knob.
template <class T, class... Args>
T& AddControl(SceneObject& object, Graphic& face, Args... arguments) {
  T& control = object.Add<T>(arguments...);
  control.face = face;
  control.accent = palette::kAccent;
  control.Used.Listen(control, PlayClick);
  return control;
}

// Side by side when the element is wide, else the icon above the label.
void AddIconAndLabel(SceneObject& element, const ButtonStyle& style, Color ink) {
  const Vec2 size = SizeOf(element);
  // An element that has no height yet is laid out as if it were a list row.
  const float height = size.y > 0 ? size.y : kRowHeight;
  // Stacking needs both an icon and a label, and a known width: at 88 high, a button less than
  // about 150 wide stacks.
  const bool stacks = style.icon && !style.label.empty() && size.x > 0 && size.x < height * 1.7f;
  Place icon = Between({0.2f, 0.2f}, {0.8f, 0.8f}), label = Filling(14, 0, 14, 0);
  // A row of 58 gets text of about 24, while a button of 88 reaches the limit of 34.
  TextStyle text{.size = Clamp(height * 0.42f, 18.f, 34.f), .color = ink, .bold = true};
  if (stacks) {
    icon = Between({0.15f, 0.36f}, {0.85f, 0.88f});
    label = Between({0.06f, 0.08f}, {0.94f, 0.34f});
    text.size = Clamp(height * 0.19f, 15.f, 26.f);
  } else if (style.icon && !style.label.empty()) {
    // The icon starts 18 from the left edge and the label 8 after the icon.
    const float side = std::min(height * 0.52f, 48.f);
    icon = At(Align::Left, {18 + side / 2, 0}, Vec2(side));
    // A button wider than four times its height has the same margin on the right as on the left,
    // which centres the label on the whole button. A narrower one gives that room to the text.
    label = Filling(26 + side, 0, size.x > 4 * height ? 26 + side : 16, 0);  // centred, when there is room
  }
  icon.position.y += kLip / 2;
  label.position.y += kLip / 2;
  if (style.icon) {
    const Color tint = style.icon->distanceField ? ink : kWhite;  // a picture keeps its own colours
    AddImage(element, "Icon", icon, style.icon, tint).keepsAspect = true;
  }
  if (!style.label.empty()) AddText(element, "Label", label, style.label, text);
}

void AddShortcuts(SceneObject& control, const std::vector<std::string>& shortcuts, Place badgePlace) {
  // One Shortcut holds all the paths, and the badge shows its key. Without paths there is neither.
  if (!shortcuts.empty()) AddKeyBadge(control, control.Add<Shortcut>(shortcuts), badgePlace);
}

void BuildListRow(SceneObject& row) {
  // Prototype calls this with a bare object, not with one from AddElement, so the row adds its own
  // UiRect. The label starts empty.
  row.Add<UiRect>().SetSizeDelta({0, kRowHeight});
  Image& face = row.Add<Image>();
  face.color = palette::kPanelRaised;
  face.cornerRadius = 12;
  face.takesPointers = true;
  AddControl<Button>(row, face);
  AddText(row, "Label", Filling(16, 0, 16, 0), "", {.align = Align::Left});
}

SceneObject& AddOpenList(DropDown& dropDown) {
  SceneObject& list = AddElement(dropDown.Object(), "List");
  // The list starts closed.
  list.SetActive(false);
  list.Add<Popup>();
  list.Add<FocusScope>();

  constexpr float kBeyondTheScreen = -4000;
  // The negative margin stretches this area 4000 units past each edge of the control, so that a
  // press anywhere off the rows closes the list. It is added before the rows, which therefore lie
  // in front of it and get their own presses.
  SceneObject& outside = AddTouchArea(list, "Close List", Filling(kBeyondTheScreen));
  outside.Add<PressSignals>().Released.Listen(dropDown, &DropDown::Close);
  outside.Add<Shortcut>(std::vector<std::string>{"<Keyboard>/escape", "<Gamepad>/buttonEast"});

  // The pivot is at the top and the anchors are on the control's lower edge, so the list hangs 6
  // units below, as wide as the control, and grows downwards.
  const Place below{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 1}, .position = {0, -6}};
  Layout& rows = AddPanel(list, "Rows", below, palette::kPanel.WithAlpha(1)).Object().Add<Layout>();
  rows.padding = 10;
  rows.stretches = rows.fitsContent = true;
  return list;
}

UiRect& AddScrollBar(SceneObject& view, bool horizontal) {
  constexpr float kThickness = 5, kInset = 10;
  // The bar lies along the bottom or the right edge and stops 10 units short at either end. Size
  // adds to the span of the anchors, hence the negative length.
  const Place place = horizontal ? Place{{0, 0}, {1, 0}, {0.5f, 0}, {}, {-2 * kInset, kThickness}}
                                 : Place{{1, 0}, {1, 1}, {1, 0.5f}, {}, {kThickness, -2 * kInset}};
  SceneObject& track = AddElement(view, "Scroll Bar", place);
  // The caller gets the thumb and not the track, as the thumb is what a ScrollView is given.
  return *AddShape(track, "Thumb", Filling(), palette::kQuietText.WithAlpha(0.6f)).Get<UiRect>();
}

SceneObject& MakeCanvas(SceneObject& object, int sortingOrder) {
  // The reference size lets elements that are anchored by fractions be measured while the screen
  // is still being built.
  object.Add<UiRect>().SetSizeDelta(Canvas::kReferenceSize);
  object.Add<Canvas>(sortingOrder);
  return object;
}

}  // namespace

// Both anchors are one point, so the size is the element's real size. The offset goes to its
// centre: the drop-down's arrow, 24 wide at -30 from the right, ends 18 short of the edge.
Place At(Align anchor, Vec2 offset, Vec2 size) {
  return {.anchorMin = PointOf(anchor), .anchorMax = PointOf(anchor), .position = offset, .size = size};
}

Place Sized(Vec2 size) { return {.size = size}; }
Place Filling(float margin) { return Filling(margin, margin, margin, margin); }

// Margins shrink the span, and the centre moves by half the difference between opposite sides.
// Margins of 18, 6, 52 and 0 give a size of (-70, -6) and a position of (-17, 3).
Place Filling(float left, float bottom, float right, float top) {
  return {.anchorMin = {0, 0},
          .anchorMax = {1, 1},
          .position = Vec2{left - right, bottom - top} / 2.f,
          .size = {-left - right, -bottom - top}};
}

SceneObject& AddCanvas(Scene& scene, std::string name, int sortingOrder) {
  return MakeCanvas(scene.Add(std::move(name)), sortingOrder);
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortingOrder) {
  return MakeCanvas(parent.AddChild(std::move(name)), sortingOrder);
}

UiRect& PlaceElement(SceneObject& object, Place place) {
  UiRect& rect = object.GetOrAdd<UiRect>();
  // Anchors and pivot are set first, as the size and position are measured from them.
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

SceneObject& AddElement(SceneObject& parent, std::string name, Place place) {
  return PlaceElement(parent.AddChild(std::move(name)), place).Object();
}

Image& AddShape(SceneObject& parent, std::string name, Place place, Color color, float cornerRadius) {
  Image& shape = AddImage(parent, std::move(name), place, nullptr, color);
  shape.cornerRadius = cornerRadius;
  return shape;
}

Image& AddPanel(SceneObject& parent, std::string name, Place place, Color color) {
  constexpr float kSolidEnough = 0.8f;  // to cast a shadow
  Image& panel = AddShape(parent, std::move(name), place, color, kPanelRadius);
  // Presses on the panel's bare parts stop here and don't reach what lies behind.
  panel.takesPointers = true;
  panel.sheen = kSheen / 3;
  panel.shadow = color.a >= kSolidEnough ? 18 : 0;
  panel.outlineColor = kRim;
  panel.outlineWidth = 2;
  return panel;
}

// What lies behind a dialog is often busy, so its panel hides it and the shade around the panel dims it.
SceneObject& AddDialog(SceneObject& parent, std::string name, std::string title, Vec2 size) {
  constexpr float kShade = 0.75f;
  // The shade reaches 2 units past its parent on each side, so no bright line is left at the edge.
  Image& shade = AddImage(parent, std::move(name), Filling(-2), nullptr, palette::kInk.WithAlpha(kShade));
  // Controls behind the dialog can't be pressed while it is up.
  shade.takesPointers = true;
  shade.Object().Add<FocusScope>();
  SceneObject& panel = AddPanel(shade.Object(), "Panel", Sized(size), palette::kPanel.WithAlpha(1)).Object();
  // The title starts 14 below the panel's top and is 56 high, so it ends at 70, within the 76 that
  // kDialogTitleHeight sets aside. It keeps 24 clear on either side.
  const Place heading{{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-48, kDialogTitleHeight - 20}};
  AddText(panel, "Title", heading, std::move(title), {.size = 38, .color = palette::kAccent, .bold = true});
  return panel;
}

SceneObject& AddTouchArea(SceneObject& parent, std::string name, Place place) {
  // The image is fully clear but is still there to take pointers.
  Image& area = AddImage(parent, std::move(name), place, nullptr, kClear);
  area.takesPointers = true;
  return area.Object();
}

Image& AddImage(SceneObject& parent, std::string name, Place place, Asset<Sprite> sprite, Color color) {
  Image& image = AddElement(parent, std::move(name), place).Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Image& AddBar(SceneObject& parent, std::string name, Place place, Color color) {
  SceneObject& groove = AddShape(parent, std::move(name), place, kGroove).Object();
  const Vec2 size = SizeOf(groove);
  // The margin is 15% of the shorter side, held between 1 and 4: a bar 20 high gets 3, one 40 high
  // gets 4, and one without a size yet gets 1.
  Image& filled = AddShape(groove, "Fill", Filling(Clamp(std::min(size.x, size.y) * 0.15f, 1.f, 4.f)), color);
  filled.fill = Image::Fill::FromLeft;
  filled.sheen = 2 * kSheen;
  return filled;
}

Text& AddText(SceneObject& parent, std::string name, Place place, std::string text, TextStyle style) {
  Text& label = AddElement(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.size = style.size;
  label.color = style.color;
  label.align = style.align;
  label.bold = style.bold;
  label.wraps = style.wraps;
  if (style.outlined) {
    label.outlineColor = palette::kInk.WithAlpha(0.85f);
    // The outline grows with the text: size 24 gets about 2.2.
    label.outlineWidth = style.size * 0.09f;
  }
  return label;
}

KeyBadge& AddKeyBadge(SceneObject& parent, Shortcut& shortcut, Place place) {
  Image& cap = AddShape(parent, "Key", place, palette::kCream, 7);
  cap.lip = 3;
  // The cap starts unseen, and the KeyBadge is given it along with the text.
  cap.SetEnabled(false);
  KeyBadge& badge = cap.Object().Add<KeyBadge>();
  badge.shortcut = shortcut;
  badge.cap = cap;
  // The text size comes from place.size.y, so the place must state its height there and not by its
  // anchors; a badge of 22 gets text of 14. The lower margin keeps the text off the lip.
  badge.text = AddText(cap.Object(), "Hint", Filling(0, cap.lip, 0, 0), "",
                       {.size = place.size.y * 0.64f, .color = palette::kInk, .bold = true});
  return badge;
}

Button& AddButton(SceneObject& parent, std::string name, Place place, ButtonStyle style) {
  Image& face = AddBlock(parent, std::move(name), place, style.color);
  AddIconAndLabel(face.Object(), style, InkOn(style.color));
  // The badge is pinned by its right end, 6 units past the button's top right corner, so it widens
  // to the left, over the button.
  AddShortcuts(face.Object(), style.shortcuts, {{1, 1}, {1, 1}, {1, 0.5f}, {6, 0}, kBadge});
  return AddControl<Button>(face.Object(), face);
}

SceneObject& AddPad(SceneObject& parent, std::string name, Place place, ButtonStyle style) {
  // A colour that is already fainter than the limit keeps its own alpha.
  Image& face = AddShape(parent, std::move(name), place, style.color.WithAlpha(std::min(style.color.a, kPadOpacity)));
  // No control is added here to answer a press, so the face itself has to show it.
  face.takesPointers = face.showsPresses = true;
  face.sheen = kSheen;
  face.outlineColor = kWhite.WithAlpha(0.5f);
  face.outlineWidth = 2.5f;

  SceneObject& pad = face.Object();
  const bool both = style.icon && !style.label.empty();
  if (style.icon) {
    const Place middle = both ? Between({0.25f, 0.36f}, {0.75f, 0.81f}) : Between({0.22f, 0.22f}, {0.78f, 0.78f});
    AddImage(pad, "Icon", middle, style.icon).keepsAspect = true;
  }
  if (!style.label.empty()) {
    const Place line = both ? Between({0.04f, 0.14f}, {0.96f, 0.36f}) : Between({0.1f, 0.2f}, {0.9f, 0.8f});
    // Beside an icon the text is smaller: a pad 100 high has size 17 with both and 24 with a label
    // alone.
    const float size = Clamp(SizeOf(pad).y * (both ? 0.17f : 0.25f), 15.f, 24.f);
    AddText(pad, "Label", line, style.label, {.size = size, .bold = true, .outlined = true});
  }
  // A round pad has nothing at its corner, so the badge sits further in, near the rim.
  AddShortcuts(pad, style.shortcuts, {{0.85f, 0.92f}, {0.85f, 0.92f}, {1, 0.5f}, {16, 3}, kBadge});
  return pad;
}

Slider& AddSlider(SceneObject& parent, std::string name, Place place, bool vertical) {
  constexpr float kKnob = 38, kGrooveWidth = 14;
  SceneObject& area = AddTouchArea(parent, std::move(name), place);
  // The groove is one knob shorter than the area, so at either end the knob still lies inside it.
  // The whole area takes pointers, which makes the thin groove easy to hit.
  const Place line = vertical ? Place{{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {kGrooveWidth, -kKnob}}
                              : Place{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-kKnob, kGrooveWidth}};
  SceneObject& groove = AddShape(area, "Groove", line, kGroove).Object();
  Image& fill = AddShape(groove, "Fill", Filling(), palette::kAccent);
  Image& knob = AddKnob(groove, kKnob);
  Slider& slider = AddControl<Slider>(area, knob);
  slider.vertical = vertical;
  slider.fill = fill.Get<UiRect>();
  slider.handle = knob.Get<UiRect>();
  return slider;
}

Toggle& AddToggle(SceneObject& parent, std::string name, Place place, bool on) {
  Image& box = AddBlock(parent, std::move(name), place, palette::kPanelRaised, 14);
  Image& mark = AddImage(box.Object(), "Mark", Filling(10, 10 + kLip, 10, 10), icons::Check(), palette::kAccent);
  mark.keepsAspect = true;
  // The mark and the Toggle both get the first state here, and they must agree.
  mark.SetEnabled(on);
  Toggle& toggle = AddControl<Toggle>(box.Object(), box, on);
  toggle.mark = mark;
  return toggle;
}

Switch& AddSwitch(SceneObject& parent, std::string name, Place place) {
  constexpr Vec2 kTrack{84, 44};
  SceneObject& area = AddTouchArea(parent, std::move(name), place);
  Image& track = AddShape(area, "Track", Sized(kTrack), palette::kSlate);
  SceneObject& travel = AddElement(track.Object(), "Travel", Filling(kTrack.y / 2));
  // The control is on the area, not on the track, so the touch target may be larger than the 84 by
  // 44 that is seen.
  Switch& control = AddControl<Switch>(area, track);
  control.knob = AddKnob(travel, kTrack.y - 8).Get<UiRect>();
  control.offColor = palette::kSlate;
  control.onColor = palette::kGrass;
  return control;
}

DropDown& AddDropDown(SceneObject& parent, std::string name, Place place) {
  Image& face = AddBlock(parent, std::move(name), place, palette::kPanelRaised);
  DropDown& dropDown = AddControl<DropDown>(face.Object(), face);
  // The right margin leaves room for the arrow, which takes up the stretch from 18 to 42 units off
  // that edge.
  dropDown.caption = AddText(face.Object(), "Caption", Filling(18, kLip, 52, 0), "", {.align = Align::Left});
  AddImage(face.Object(), "Arrow", At(Align::Right, {-30, kLip / 2}, {24, 24}), icons::ArrowDown(), palette::kAccent);
  // The list is a child of the control, so it moves and goes away with it.
  dropDown.list = AddOpenList(dropDown);
  dropDown.rowTemplate = Prototype("List Row", BuildListRow);
  return dropDown;
}

ScrollView& AddScrollFrame(SceneObject& parent, std::string name, Place place, bool horizontal) {
  // As a touch area, the view also takes drags that start in the gaps between items.
  SceneObject& view = AddTouchArea(parent, std::move(name), place);
  view.Add<Clipper>();
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  scroll.thumb = AddScrollBar(view, horizontal);
  return scroll;
}

Layout& AddScrollContent(ScrollView& view, std::string name, Layout::Kind kind) {
  // The content is pinned to the edge where reading starts, left or top, and has no length of its
  // own yet. As it grows to fit its items, it extends only away from that edge.
  const Place place = view.horizontal ? Place{{0, 0}, {0, 1}, {0, 0.5f}} : Place{{0, 1}, {1, 1}, {0.5f, 1}};
  SceneObject& items = AddElement(view.Object(), std::move(name), place);
  items.SetSiblingIndex(0);  // behind the scroll bar
  // Earlier contents remain children of the view and stay as visible as they were; a caller that
  // switches between several has to hide the others itself.
  view.content = items.Get<UiRect>();

  Layout& layout = items.Add<Layout>(kind);
  layout.padding = 10;
  layout.spacing = {10, 10};
  layout.fitsContent = true;
  // In a column the items take the full width; with other kinds they keep their own size.
  layout.stretches = kind == Layout::Kind::Column;
  layout.align = view.horizontal ? Align::Left : Align::Top;
  return layout;
}

Layout& AddScrollView(SceneObject& parent, std::string name, Place place, Layout::Kind kind) {
  // Only a row scrolls sideways; any other kind scrolls up and down.
  return AddScrollContent(AddScrollFrame(parent, std::move(name), place, kind == Layout::Kind::Row), "Content", kind);
}

}  // namespace content
