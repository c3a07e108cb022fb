/*
 * Builds the controls that walking and driving have in common: movement sticks, the look area, and
 * the pads for firing and getting out. The three kinds of stick share one template, which adds the
 * component, its ring and knob, and a driver on the same object. AddFirePad only makes the pad;
 * its callers add the component that shoots.
 */
#include "content/gameplay/control_kit.h"

#include "content/kit/icons.h"
#include "engine/platform/application.h"
#include "player/controls/device_drivers.h"
#include "sandbox/modes/view_controller.h"

namespace content {

namespace {

constexpr float kRing = 168;
constexpr float kStickArea = 340;

template <class T>
T& AddStick(SceneObject& parent) {
  // The area fills the corner from 0 to 340, so the same offset of 170 is also its middle, and the
  // ring covers 86 to 254.
  const Place middle = At(Align::BottomLeft, Vec2(kStickArea / 2), Vec2(kRing));
  SceneObject& area = AddTouchArea(parent, "Move", At(Align::BottomLeft, Vec2(kStickArea / 2), Vec2(kStickArea)));
  const StickFace face = AddStickFace(area, "Ring", middle);
  T& stick = area.Add<T>();
  stick.background = face.ring;
  stick.handle = face.knob;
  stick.handleRange = 0.75f;
  stick.deadZone = 0.08f;
  area.Add<StickDriver>();

  Ref<UiRect> knobAtRest = face.knob;
  // A compile-time choice, since a stick that does not derive from AppearingJoystick need not have
  // a restingMark. The extra ring marks the stick's place at rest, and the key names then go on
  // its knob.
  if constexpr (std::is_base_of_v<AppearingJoystick, T>) {
    const StickFace resting = AddStickFace(area, "Resting Ring", middle);
    // The group fades the ring and the knob inside it together.
    resting.ring.Object().Add<CanvasGroup>().alpha = 0.6f;
    stick.restingMark = resting.ring.Object();
    knobAtRest = resting.knob;
  }
  if (!application::IsMobile()) {
    AddText(knobAtRest->Object(), "Keys", Filling(6), "WASD", {.size = 17, .color = palette::kInk, .bold = true});
  }
  return stick;
}

}  // namespace

StickFace AddStickFace(SceneObject& parent, std::string name, Place place) {
  Image& ring = AddShape(parent, std::move(name), place, palette::kGlassPanel.WithAlpha(0.3f));
  ring.outlineColor = kWhite.WithAlpha(0.5f);
  ring.outlineWidth = 2.5f;
  // The knob is a child of the ring and moves with it. For a ring of 168 it is about 74 across.
  Image& knob = AddShape(ring.Object(), "Knob", Sized(place.size * 0.44f), palette::kSnow.WithAlpha(0.85f));
  knob.lip = 3;
  return {*ring.Get<UiRect>(), *knob.Get<UiRect>()};
}

LookJoystick& AddLookArea(SceneObject& parent, std::string name) {
  SceneObject& area = AddTouchArea(parent, std::move(name));
  auto& look = area.Add<LookJoystick>();
  area.Add<LookDriver>();
  return look;
}

// The template is local to this file, so each kind of stick needs a function like these.
FixedJoystick& AddFixedStick(SceneObject& parent) { return AddStick<FixedJoystick>(parent); }

FloatingJoystick& AddFloatingStick(SceneObject& parent) { return AddStick<FloatingJoystick>(parent); }

DynamicJoystick& AddDynamicStick(SceneObject& parent) { return AddStick<DynamicJoystick>(parent); }

SceneObject& AddFirePad(SceneObject& parent) {
  // With a mouse it is only a reminder of the button, and keeps out of the way of the gun.
  const Place place = application::IsMobile() ? At(Align::BottomRight, {-190, 190}, Vec2(150))
                                              : At(Align::BottomRight, {-80, 190}, Vec2(96));
  return AddPad(parent, "Fire", place,
                {.icon = icons::Target(),
                 .color = palette::kCherry,
                 .shortcuts = {"<Mouse>/leftButton", "<Gamepad>/rightTrigger"}});
}

ShootButton& AddFireButton(LookJoystick& lookArea, WeaponType weaponType) {
  auto& button = AddFirePad(lookArea.Object()).Add<ShootButton>();
  button.weaponType = weaponType;
  return button;
}

void AddExitButton(SceneObject& hud, ViewController& view) {
  SceneObject& pad =
      AddPad(hud, "Exit", At(Align::Right, {-80, 110}, Vec2(92)),
             {.label = "Get out", .icon = icons::Exit(), .shortcuts = {"<Keyboard>/enter", "<Gamepad>/select"}});
  // A short tap on enter or select is not enough to leave the vehicle. The Shortcut exists because
  // the style above lists shortcuts.
  pad.Get<Shortcut>()->holdTime = 0.4f;
  pad.Add<Button>().Clicked.Listen(view, &ViewController::ActivateCharacter);
}

}  // namespace content
