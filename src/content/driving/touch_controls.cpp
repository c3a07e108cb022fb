/*
 * Lays out the touch controls: three ways to steer, of which one shows at a time, the switches
 * that they share, and a pad for changing to the next way. Each control is given the path of a
 * gamepad or keyboard control to pose as. MobileUI keeps the list of layouts, whose first entry is
 * the one active at the start.
 */
#include "content/driving/panels.h"
#include "content/kit/icons.h"
#include "driving/touch/mobile_ui.h"
#include "driving/touch/steering_controls.h"

namespace content {
namespace {

using namespace palette;

// The wheel and tilting both pose as this axis; the arrows press keys instead.
constexpr const char* kSteeringPath = "<Gamepad>/leftStick/x";
constexpr float kTopRow = -60;

OnScreenButtonCustom& AddHeldButton(SceneObject& parent, std::string name, Place place, ButtonStyle style,
                                    std::string path) {
  auto& button = AddPad(parent, std::move(name), place, std::move(style)).Add<OnScreenButtonCustom>();
  button.m_ControlPath = std::move(path);
  return button;
}

// `dir` is 1 for the throttle and -1 for the brake. The other held buttons leave it at its
// default.
void AddPedal(SceneObject& layout, const char* name, Place place, Color color, const char* path, float dir) {
  OnScreenButtonCustom& pedal = AddHeldButton(layout, name, place, {.icon = icons::Pedal(), .color = color}, path);
  pedal.dir = dir;
  pedal.Get<Image>()->cornerRadius = 28;
}

SceneObject& AddLayout(MobileUI& layouts, std::string name) {
  SceneObject& layout = AddElement(layouts.Object(), std::move(name));
  // Each layout has its own pair of pedals, in the same places, so they seem to stay put when the
  // steering changes. Both stand 24 above the bottom edge: 122 - 98 and 90 - 66.
  AddPedal(layout, "Throttle", At(Align::BottomRight, {-88, 122}, {124, 196}), kLeaf, "<Gamepad>/rightTrigger", 1);
  AddPedal(layout, "Brake", At(Align::BottomRight, {-236, 90}, {136, 132}), kCherry, "<Gamepad>/leftTrigger", -1);
  // This must come before the push. The list is empty only for the first layout, which stays
  // active; the second finds one entry and is hidden.
  layout.SetActive(layouts.AllControls.empty());
  layouts.AllControls.push_back(layout);
  return layout;
}

void AddWheel(SceneObject& layout) {
  constexpr float kDiameter = 270;
  SceneObject& wheel = AddTouchArea(layout, "Steering", At(Align::BottomLeft, {176, 164}, Vec2(kDiameter)));
  Image& rim = AddImage(wheel, "Rim", Filling(), icons::SteeringWheel(), kCharcoal.WithAlpha(0.8f));
  rim.outlineColor = kWhite.WithAlpha(0.6f);
  rim.outlineWidth = 2.5f;
  // The mark is a child of the wheel, about 111 above its middle and so within the radius of 135,
  // and it turns when the wheel does.
  AddShape(wheel, "Top Mark", At(Align::Center, {0, kDiameter * 0.41f}, {14, 28}), kAccent, 4);
  wheel.Add<SteerWheelControlUI>().m_ControlPath = kSteeringPath;
}

void AddArrows(SceneObject& layout) {
  AddPosingPad(layout, "Steer Left", At(Align::BottomLeft, {100, 110}, Vec2(144)), {.icon = icons::ArrowLeft()},
               "<Keyboard>/a");
  AddPosingPad(layout, "Steer Right", At(Align::BottomLeft, {256, 110}, Vec2(144)), {.icon = icons::ArrowRight()},
               "<Keyboard>/d");
}

void AddTilt(SceneObject& layout) {
  AddImage(layout, "Phone", At(Align::BottomLeft, {130, 124}, Vec2(104)), icons::TiltedPhone(), kWhite.WithAlpha(0.7f));
  AddText(layout, "Hint", At(Align::BottomLeft, {130, 60}, {200, 30}), "Tilt to steer",
          {.size = 22, .bold = true, .outlined = true});
  // The control sits on the layout itself, so it is inactive whenever another layout is chosen.
  layout.Add<AccelerometerControl>().m_ControlPath = kSteeringPath;
}

void AddSwitches(SceneObject& parent) {
  // It clears the brake pedal, which ends at 156, by 16, and Boost clears the throttle by as much.
  AddHeldButton(parent, "Hand Brake", At(Align::BottomRight, {-236, 222}, Vec2(100)), {.icon = icons::HandBrake()},
                "<Gamepad>/buttonEast");
  AddHeldButton(parent, "Boost", At(Align::BottomRight, {-88, 286}, Vec2(100)),
                {.icon = icons::Bolt(), .color = kCobalt}, "<Gamepad>/buttonSouth");

  const struct {
    const char* name;
    Asset<Sprite> icon;
    const char* path;
  } switches[] = {{"View", icons::Eye(), "<Gamepad>/buttonNorth"},
                  {"Lights", icons::HeadLamp(), "<Gamepad>/leftStickPress"},
                  {"Reset", icons::Reload(), "<Gamepad>/buttonWest"},
                  {"Trailer", icons::TowHook(), "<Gamepad>/dpad/down"}};
  // The pads stand at -160, -60, 40 and 140 with gaps of 12. "Next Controls" at -260 continues the
  // row to the left.
  float x = -160;
  for (const auto& [name, icon, path] : switches) {
    AddHeldButton(parent, name, At(Align::Top, {x, kTopRow}, Vec2(88)), {.label = name, .icon = icon}, path);
    x += 100;
  }
}

}  // namespace

SceneObject& AddPosingPad(SceneObject& parent, std::string name, Place place, ButtonStyle style, std::string path) {
  SceneObject& pad = AddPad(parent, std::move(name), place, std::move(style));
  pad.Add<OnScreenTriggerEnterExit>().m_ControlPath = std::move(path);
  // It is the press that lights a pad up, and that keeps the finger from whatever lies behind it.
  pad.Add<PressSignals>();
  return pad;
}

void AddTouchControls(SceneObject& panel) {
  auto& layouts = AddElement(panel, "Touch Controls").Add<MobileUI>();
  // The order here is the order in the list. The label of the "Next Controls" pad starts as
  // "Wheel" and has to agree with the first layout.
  AddWheel(AddLayout(layouts, "Wheel"));
  AddArrows(AddLayout(layouts, "Arrows"));
  AddTilt(AddLayout(layouts, "Tilt"));
  // These hang beside the layouts, not in one, so they stay when the steering changes.
  AddSwitches(layouts.Object());

  SceneObject& next = AddPad(layouts.Object(), "Next Controls", At(Align::Top, {-260, kTopRow}, Vec2(88)),
                             {.label = "Wheel", .icon = icons::SteeringWheel()});
  layouts.SelectNextControl = next.Add<CustomButton>();
  layouts.CurrentControlText = next.FindChild("Label")->Get<Text>();
}

}  // namespace content
