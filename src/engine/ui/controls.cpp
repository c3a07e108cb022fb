/*
 * Turns clicks, presses and drags into changes of a control's value, and keeps its graphics in
 * line with it. Toggle, Switch and Slider send the player's input through the same setters that
 * code calls, so their change signals are raised for both, and only when the value differs. A
 * drop-down builds its rows when it opens and destroys them when it closes.
 */
#include "engine/ui/controls.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kSwitchTime = 0.12f;    // real seconds from end to end
constexpr float kSliderNudge = 0.05f;   // of its range
constexpr float kKeyCapPadding = 0.9f;  // of the text's size

}  // namespace

bool Control::IsPressed() const { return ui::System::Current().IsPressed(Object()); }
bool Control::IsHovered() const { return ui::System::Current().IsHovered(Object()); }

void Button::WhenClicked(const Pointer&) {
  Used.Raise();
  Clicked.Raise();
}

Toggle::Toggle(bool on) : on(on) {}

void Toggle::SetOn(bool newOn) {
  if (std::exchange(on, newOn) == newOn) return;
  ShowMark();
  Changed.Raise(on);
}

void Toggle::WhenClicked(const Pointer&) {
  Used.Raise();
  SetOn(!on);
}

void Toggle::ShowMark() {
  if (mark) mark->SetEnabled(on);
}

void Switch::SetOn(bool newOn) {
  if (std::exchange(on, newOn) == newOn) return;
  if (!IsRunning()) ShowAt(on);
  (on ? SwitchedOn : SwitchedOff).Raise();
}

void Switch::WhenClicked(const Pointer&) {
  Used.Raise();
  SetOn(!on);
}

// `on` counts as 0 or 1 here, so a frame of 0.03 real seconds covers a quarter of the way, and a
// switch flipped midway turns back from where the knob is.
void Switch::AfterMovement() { ShowAt(MoveTowards(travel, on, clocks::RealDelta() / kSwitchTime)); }

void Switch::ShowAt(float newTravel) {
  travel = newTravel;
  const Vec2 anchor{SmoothStep(0, 1, travel), 0.5f};
  if (knob) knob->SetAnchors(anchor, anchor);
  if (face) face->color = Lerp(offColor, onColor, travel);
}

void Slider::SetValue(float newValue) {
  // Both readings are clamped, so pushing past the end stays silent: from a max of 1,
  // SetValue(1.2) raises nothing.
  const float before = Value();
  SetValueQuietly(newValue);
  if (Value() != before) Changed.Raise(Value());
}

void Slider::SetValueQuietly(float newValue) {
  if (IsFinite(newValue)) value = Clamp(newValue, min, max);
  ShowValue();
}

bool Slider::Nudge(Vec2 direction) {
  const float step = vertical ? direction.y : direction.x;
  if (step != 0 && interactable) SetValue(Value() + step * kSliderNudge * (max - min));
  // True even at the end of the range or while not interactable; only the direction decides.
  return step != 0;
}

void Slider::WhenPressed(const Pointer& pointer) {
  if (pointer->id < kMousePointer) return;  // a key points at no value
  Used.Raise();
  MoveTo(pointer->position);
}

void Slider::WhenDragged(const Pointer& pointer) { MoveTo(pointer->position); }

void Slider::ShowValue() {
  const float share = InverseLerp(min, max, Value());
  const Vec2 end = vertical ? Vec2{1, share} : Vec2{share, 1};
  const Vec2 spot = vertical ? Vec2{0.5f, share} : Vec2{share, 0.5f};
  if (fill) fill->SetAnchors({0, 0}, end);
  if (handle) handle->SetAnchors(spot, spot);
}

void Slider::MoveTo(Vec2 screenPoint) {
  // The handle is anchored within its parent, so the pointer is measured against that same
  // rectangle.
  const Ref<UiRect> track = handle ? handle->Object().Parent()->Get<UiRect>() : Get<UiRect>();
  const int axis = vertical ? 1 : 0;
  const Rect range = track->LocalRect();
  SetValue(Lerp(min, max, InverseLerp(range.min[axis], range.Max()[axis], track->ScreenToLocal(screenPoint)[axis])));
}

void DropDown::SetValue(int index) {
  // The range is tested before the exchange, which would otherwise store a bad index.
  if (!HasIndex(options, index) || std::exchange(value, index) == index) return;
  ShowCaption();
  Changed.Raise(value);
}

void DropDown::Open() {
  if (list->IsActiveSelf()) return;
  const Ref<Layout> layout = list->GetInChildren<Layout>(Search::WithInactive);
  for (int i = 0; i < Count(options); ++i) AddRow(layout ? layout->Object() : *list, i);
  list->SetActive(true);
  if (layout) layout->Arrange();
  // Rows stand in the order of the options, so the value is also the index of its row.
  ui::SetFocused(ElementOr(rows, value));
}

void DropDown::Close() {
  // `rows` is emptied first, so a nested Close finds none left to destroy.
  for (SceneObject& row : Alive(std::exchange(rows, {}))) {
    row.SetActive(false);
    row.Destroy();
  }
  if (list) list->SetActive(false);
}

void DropDown::WhenClicked(const Pointer&) {
  Used.Raise();
  list->IsActiveSelf() ? Close() : Open();
}

void DropDown::ShowCaption() {
  if (caption) caption->text = ElementOr(options, value);
}

void DropDown::AddRow(SceneObject& holder, int index) {
  const Ref<SceneObject> row = Instantiate(rowTemplate, {.parent = holder});
  row->name = options[index];
  row->GetInChildren<Text>(Search::WithInactive)->text = options[index];
  const Ref<Button> button = row->Get<Button>();
  button->selected = index == value;
  button->Clicked.Listen(*this, [this, index] {
    // Closes first, so a listener to Changed finds the list already shut.
    Close();
    SetValue(index);
  });
  rows.push_back(row);
}

void KeyBadge::AfterMovement() {
  // Packs both facts into one number to compare: device 1 gives 3 with a locked cursor and 2 with
  // a free one.
  const int situation = static_cast<int>(input::LatestDevice()) * 2 + input::CursorState().locked;
  if (std::exchange(shownFor, situation) == situation) return;
  text->text = shortcut->Hint();
  cap->SetEnabled(!text->text.empty());
  UiRect& rect = *cap->Get<UiRect>();
  const float height = rect.Size().y;
  // Never narrower than it is high: at height 30 and text size 20, a text 10 wide keeps 30, and
  // one 40 wide gets 58.
  rect.SetSizeDelta({std::max(height, text->PreferredSize().x + text->size * kKeyCapPadding), height});
}

}  // namespace engine
