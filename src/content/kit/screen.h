#pragma once

#include <string>
#include <vector>

#include "content/kit/content.h"
#include "engine/ui/controls.h"

// The screen kit. A canvas is at least 1280 by 720 units: wider on a wide screen, and 1280 by 960 at 4:3. A touch
// target is at least 88 units across, or 58 in lists and menus. Each function adds a child with that name.
namespace content {

// Where an element sits in its parent.
struct Place {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{};  // beyond the span of the anchors
};

// Its centre lies at `offset` from that corner, edge or middle of the parent (Y up).
Place At(Align anchor, Vec2 offset, Vec2 size);
// For a child of a Layout.
Place Sized(Vec2 size);
Place Filling(float margin = 0);
Place Filling(float left, float bottom, float right, float top);

SceneObject& AddCanvas(Scene& scene, std::string name, int sortingOrder = 0);
SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortingOrder = 0);
SceneObject& AddElement(SceneObject& parent, std::string name, Place place = Filling());
// Makes an element of an object that is there already, such as a template's root.
UiRect& PlaceElement(SceneObject& object, Place place);

// How much of the top of a dialog's panel its title takes.
inline constexpr float kDialogTitleHeight = 76;

// A corner radius that makes a pill or a disc.
inline constexpr float kRound = 1000;

// Plain, and lets pointers through.
Image& AddShape(SceneObject& parent, std::string name, Place place, Color color, float cornerRadius = kRound);
// Rounded, and stops pointers.
Image& AddPanel(SceneObject& parent, std::string name, Place place, Color color = palette::kPanel);
// Darkens the screen behind a centred, titled panel, and is a FocusScope. Gives the panel; its parent bears the name.
SceneObject& AddDialog(SceneObject& parent, std::string name, std::string title, Vec2 size);
// Unseen, but takes pointers.
SceneObject& AddTouchArea(SceneObject& parent, std::string name, Place place = Filling());
Image& AddImage(SceneObject& parent, std::string name, Place place, Asset<Sprite> sprite, Color color = kWhite);
// Gives the filled part.
Image& AddBar(SceneObject& parent, std::string name, Place place, Color color);

struct TextStyle {
  float size = 24;
  Color color = palette::kText;
  Align align = Align::Center;
  bool bold = false;
  bool outlined = false;  // for text over the world
  bool wraps = false;
};
Text& AddText(SceneObject& parent, std::string name, Place place, std::string text, TextStyle style = {});

// For a control that is built by hand; buttons and pads get theirs from their style. It widens to hold its text.
KeyBadge& AddKeyBadge(SceneObject& parent, Shortcut& shortcut, Place place);

struct ButtonStyle {
  std::string label{};
  Asset<Sprite> icon{};
  Color color = palette::kPanelRaised;
  std::vector<std::string> shortcuts{};  // control paths; the button then shows its key
};
Button& AddButton(SceneObject& parent, std::string name, Place place, ButtonStyle style);
// The round, see-through face of an on-screen control, with its icon, its label beneath, and its shortcuts. It has
// no behaviour: add a Button or the game's own handler.
SceneObject& AddPad(SceneObject& parent, std::string name, Place place, ButtonStyle style);
Slider& AddSlider(SceneObject& parent, std::string name, Place place, bool vertical = false);
Toggle& AddToggle(SceneObject& parent, std::string name, Place place, bool on = false);
Switch& AddSwitch(SceneObject& parent, std::string name, Place place);
DropDown& AddDropDown(SceneObject& parent, std::string name, Place place);
// Gives the layout of its content, to which items are added.
Layout& AddScrollView(SceneObject& parent, std::string name, Place place, Layout::Kind kind);
// The same in two steps, for a view that switches between several contents. It scrolls the latest one added.
ScrollView& AddScrollFrame(SceneObject& parent, std::string name, Place place, bool horizontal = false);
Layout& AddScrollContent(ScrollView& view, std::string name, Layout::Kind kind);

}  // namespace content
