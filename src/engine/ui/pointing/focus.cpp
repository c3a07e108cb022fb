/*
 * Lets the keyboard and gamepad walk between controls and press them. Each open FocusScope adds a
 * level with its own focus, and the last level is the one in force, so closing a menu brings back
 * the focus beneath it. Update first makes sure that the focus is on something within the open
 * scope, then steers it, then submits; pressing goes through `finger`, which lands on the focused
 * control like a touch.
 */
#include "engine/ui/pointing/focus.h"

#include "engine/input/devices.h"
#include "engine/ui/shown_graphics.h"
#include "engine/ui/ui_system.h"

namespace engine {

void FocusScope::WhenEnabled() { ui::System::Current().focus.Open(*this); }
void FocusScope::WhenDisabled() { ui::System::Current().focus.Close(*this); }
bool FocusScope::IsAnyOpen() { return input::Devices::Current().openMenus > 0; }

namespace ui {
namespace {

using input::ControlPath;
using input::Devices;

constexpr float kFirstRepeat = 0.4f;  // real seconds
constexpr float kNextRepeat = 0.12f;
constexpr float kSidewaysCost = 2.5f;  // how much further a control seems for lying off to the side
constexpr std::string_view kSubmitKeys[] = {"<Keyboard>/enter", "<Keyboard>/numpadEnter", "<Gamepad>/buttonSouth"};

// One of the four directions, or none.
Vec2 HeldDirection() {
  const input::Channels& channels = Devices::Current().real.now;
  const auto key = [&](Key which) { return channels[input::channel::Of(which)]; };
  // Keys, pad and stick add up, so opposite ones cancel out.
  const Vec2 sum = Vec2{key(Key::RightArrow) - key(Key::LeftArrow), key(Key::UpArrow) - key(Key::DownArrow)} +
                   ControlPath::Find("<Gamepad>/dpad").Vector(channels) +
                   ControlPath::Find("<Gamepad>/leftStick").Vector(channels);
  if (Length(sum) < input::kPressPoint) return {};
  // The longer axis wins, and an even diagonal counts as vertical.
  return std::abs(sum.x) > std::abs(sum.y) ? Vec2{Sign(sum.x), 0} : Vec2{0, Sign(sum.y)};
}

bool CanTakeFocus(Ref<Control> control) {
  return control && control->IsRunning() && control->Get<UiRect>() && IsInteractable(control->Object());
}

// Infinite for what does not lie that way. What shares a row or a column with the start comes first.
float CostOfMove(const Rect& from, const Rect& to, Vec2 direction) {
  const Vec2 offset = to.Center() - from.Center();
  const Vec2 along = glm::abs(direction), across{along.y, along.x};
  const float ahead = Dot(offset, direction);
  // The target's centre must be further ahead than half the larger of the two, so what largely
  // overlaps the start is no candidate.
  if (ahead <= Dot(glm::max(from.size, to.size), along) / 2) return kInfinity;
  const float aside = std::abs(Dot(offset, across));
  const float gap = std::max(0.f, aside - Dot(from.size + to.size, across) / 2);
  // From a 100 x 40 control, an equal one 120 to the right costs 120. Another that is also 100
  // lower has a gap of 60 and costs 120 + 150 + 16 = 286. The last, small term favours the better
  // aligned among those without a gap.
  return ahead + gap * kSidewaysCost + aside / Square(kSidewaysCost);
}

}  // namespace

void Focus::Open(FocusScope& scope) {
  levels.push_back({scope, nullptr});
  ++Devices::Current().openMenus;
  // A stick that was walking when the menu opened does not run away with it.
  heldDirection = HeldDirection();
  // A held direction does not repeat until it is let go or changed, which makes it new to Steer.
  untilRepeat = kInfinity;
}

void Focus::Close(FocusScope& scope) {
  // Looks through all levels, since scopes need not close in the order in which they opened.
  std::erase_if(levels, [&](const Level& level) { return level.scope == scope; });
  --Devices::Current().openMenus;
}

Ref<SceneObject> Focus::OpenScope() const { return levels.back().scope ? &levels.back().scope->Object() : nullptr; }

Ref<SceneObject> Focus::Focused() const {
  const Ref<SceneObject> focused = levels.back().focused;
  // An inactive object counts as no focus, but the level still remembers it.
  return focused && focused->IsActive() ? focused : nullptr;
}

void Focus::SetFocused(Ref<SceneObject> object) { levels.back().focused = object; }

bool Focus::IsShownOn(const SceneObject& object) const {
  const Device latest = input::LatestDevice();
  return Focused().TryGet() == &object && (latest == Device::Keyboard || latest == Device::Gamepad);
}

void Focus::Update(bool keyTaken) {
  if (OpenScope()) {
    KeepOnAControl();
    Steer();
  }
  Submit(keyTaken);
}

void Focus::KeepOnAControl() {
  if (Focused() && Focused()->IsWithin(OpenScope())) return;
  const FocusScope& scope = *levels.back().scope;
  // The scope's own choice comes first, then the first child control that can take the focus. With
  // none, the focus is cleared.
  if (CanTakeFocus(scope.first)) return SetFocused(scope.first->Object());
  const Refs<Control> controls = scope.GetAllInChildren<Control>();
  const auto found = std::ranges::find_if(controls, CanTakeFocus);
  SetFocused(found == controls.end() ? nullptr : &(*found)->Object());
}

void Focus::Steer() {
  const Vec2 direction = HeldDirection();
  // Stores the direction on every update, even when no move follows, so that the next one compares
  // with what was held last.
  const bool isNew = std::exchange(heldDirection, direction) != direction;
  untilRepeat -= clocks::RealDelta();
  if (direction == Vec2{} || (!isNew && untilRepeat > 0) || finger.IsDown()) return;
  // A direction held down moves at once, again after 0.4 seconds, and then every 0.12.
  untilRepeat = isNew ? kFirstRepeat : kNextRepeat;
  Move(direction);
}

void Focus::Move(Vec2 direction) {
  const Ref<SceneObject> from = Focused();
  if (!from || !from->Get<UiRect>()) return;
  // A slider that uses the direction to change its value keeps the focus.
  if (const Ref<Slider> slider = from->Get<Slider>(); slider && slider->Nudge(direction)) return;

  const Rect start = ScreenBounds(*from->Get<UiRect>());
  const Ref<ScrollView> list = from->GetInParents<ScrollView>();
  Ref<Control> best;
  std::pair<bool, float> bestCost{true, kInfinity};  // the rest of a list comes before whatever is outside it
  for (const Ref<Control>& control : OpenScope()->GetAllInChildren<Control>()) {
    if (!CanTakeFocus(control)) continue;
    const std::pair cost{list && !control->Object().IsWithin(list->Object()),
                         CostOfMove(start, ScreenBounds(*control->Get<UiRect>()), direction)};
    // The infinite ones need a test of their own: inside the list, a pair of false and infinity
    // would still beat the starting cost. Of equals, the first found stays.
    if (cost.second == kInfinity || cost >= bestCost) continue;
    best = control;
    bestCost = cost;
  }
  if (!best) return;
  SetFocused(best->Object());
  if (const Ref<ScrollView> view = best->GetInParents<ScrollView>()) view->ScrollTo(*best->Get<UiRect>());
}

void Focus::Submit(bool keyTaken) {
  // Goes on without an open scope while the finger is down, so that a press which closed the menu
  // still gets lifted.
  if (!finger.IsDown() && !OpenScope()) return;
  const Devices& devices = Devices::Current();
  const auto anySubmitKey = [&](auto test) {
    return std::ranges::any_of(kSubmitKeys, [&](auto path) { return (devices.real.*test)(ControlPath::Find(path)); });
  };
  if (finger.IsDown()) {
    // The finger stays down until the last of the submit keys is up.
    if (anySubmitKey(&input::Readings::IsHeld)) return;
    // After the focus of the devices is lost, the finger is abandoned without a release.
    if (!devices.lostFocus) finger.Release();
    // Asks for a key that went down just now, so one held since before the menu opened presses
    // nothing.
    finger.Abandon();
  } else if (!keyTaken && Focused() && anySubmitKey(&input::Readings::WentDown)) {
    finger.LandOn(*Focused());
  }
}

Ref<SceneObject> Focused() { return System::Current().focus.Focused(); }
void SetFocused(Ref<SceneObject> object) { System::Current().focus.SetFocused(object); }

}  // namespace ui
}  // namespace engine
