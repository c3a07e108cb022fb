/*
 * Checks how fingers, the mouse, keys and gamepads reach controls: hit testing, capture, clicks,
 * scrolling, shortcuts and moving the focus. Tests build controls on the fixture's canvas, send
 * input through its helpers, which run frames after each event, and then compare what the controls
 * wrote down. Witness records raw callbacks in order, while the buttons of AddNoted add their
 * names to clicks.
 */
#include "engine/render/camera.h"
#include "tests/engine/ui/screen_test.h"

namespace content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using PointersTest = ScreenTest;

// Writes down what pointers do to it.
class Witness : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  std::string story;
  // This shares the pointer's state rather than copying it, so it goes on following the finger
  // after the press.
  Pointer kept;

  void WhenPointerEnters(const Pointer&) override { story += "enter "; }
  void WhenPointerLeaves(const Pointer&) override { story += "leave "; }
  void WhenPressed(const Pointer& pointer) override {
    kept = pointer;
    story += "press ";
  }
  void WhenReleased(const Pointer&) override { story += "release "; }
  void WhenClicked(const Pointer&) override { story += "click "; }
  void WhenDragged(const Pointer&) override { story += "drag "; }
};

std::vector<std::string> Touchable() {
  std::vector<std::string> names;
  for (const Ref<SceneObject>& control : ui::TouchableControls()) names.push_back(control->name);
  return names;
}

TEST_F(PointersTest, EachFingerRisesToItsOwnControlAndReleasesItWhereverItLifts) {
  input::SetCursor({.locked = true});
  Witness& left = AddElement(canvas, "Left", Filling(0, 0, 640, 0)).Add<Witness>();
  // The touch area is a child without handlers, so its events have to rise to the Witness on Left.
  AddTouchArea(left.Object(), "Face");
  Witness& right = AddTouchArea(canvas, "Right", Filling(640, 0, 0, 0)).Add<Witness>();
  Land({100, 100}, 1);
  Land({900, 100}, 2);
  // This is above the 720 pixel screen, yet the finger still belongs to the control that it landed
  // on.
  Slide({100, 900}, 1);
  EXPECT_EQ(left.kept->position, Vec2(100, 900));
  EXPECT_EQ(right.kept->position, Vec2(900, 100));
  // A hidden control must still hear of the release, or it would stay pressed.
  left.Object().SetActive(false);
  Lift({100, 900}, 1);
  Lift({900, 100}, 2);
  // Having left before it lifted, the first finger makes no click. The second did not move, so it
  // clicks without a drag.
  EXPECT_EQ(left.story, "enter press leave drag release ");
  EXPECT_EQ(right.story, "enter press release click leave ");
  EXPECT_FALSE(left.kept->down);
}

TEST_F(PointersTest, TheMouseClicksOnlyWhileItIsFreeAndLosingTheFocusIsNoClick) {
  Button& button = AddNoted(canvas, "Go", Sized({200, 80}));
  // Puts the mouse on the button, presses it, and lets the given event end the press.
  const auto click = [&](const InputEvent& ending) {
    input::Push(MouseMoveEvent{kMiddle, {}});
    Send(MouseButtonEvent{MouseButton::Left, true});
    Send(ending);
  };
  click(FocusLostEvent{});
  button.interactable = false;
  click(MouseButtonEvent{MouseButton::Left, false});
  button.interactable = true;
  input::SetCursor({.locked = true});
  click(MouseButtonEvent{MouseButton::Left, false});
  // None of the three rounds may click: the first lost the focus, the second met a disabled
  // button, and the third had a locked cursor.
  EXPECT_THAT(clicks, IsEmpty());
  // The scope frees the cursor although the lock is still asked for, so the same click now
  // arrives.
  canvas.Add<FocusScope>();
  click(MouseButtonEvent{MouseButton::Left, false});
  EXPECT_THAT(clicks, ElementsAre("Go"));
  EXPECT_TRUE(button.IsHovered());
}

TEST_F(PointersTest, OnlyWhatIsShownAndUncoveredCanBeTouched) {
  SceneObject& look = AddTouchArea(canvas, "Look");
  look.Add<PressSignals>();
  AddNoted(look, "Fire", Sized({200, 200}));
  AddNoted(canvas, "Off Screen", At(Align::Left, {-200, 0}, {80, 80}));
  AddNoted(canvas, "Shrunk", At(Align::Top, {}, {80, 80})).Object().SetLocalScale(kZero);
  // Look fills the canvas and Fire covers only its middle, so a free point of Look remains, and
  // ReachControl has to find it.
  EXPECT_THAT(Touchable(), ElementsAre("Look", "Fire"));
  EXPECT_EQ(ui::HitTest(ui::ReachControl(look).value()), Ref(look));

  SceneObject& front = AddCanvas(canvas.Root(), "Front", 1);
  CanvasGroup& group = AddTouchArea(front, "Cover").Add<CanvasGroup>();
  EXPECT_THAT(Touchable(), IsEmpty());
  EXPECT_FALSE(ui::ReachControl(look));
  // Once it stops blocking, the cover lets touches through to the canvas below.
  group.blocksPointers = false;
  EXPECT_THAT(Touchable(), Contains("Look"));
  canvas.Get<Canvas>()->SetEnabled(false);
  EXPECT_THAT(Touchable(), IsEmpty());
}

TEST_F(PointersTest, AListScrollsUnderADragWithoutClickingAndStopsAtItsEnds) {
  SceneObject& items = AddScrollView(canvas, "List", Sized({300, 300}), Layout::Kind::Column).Object();
  for (int i = 0; i < 20; ++i) AddNoted(items, std::to_string(i), Sized({0, 80}));
  RunFrames(2);
  // Four items of 80 come before this one, so its centre is at least 360 below the top of a view
  // 300 high.
  EXPECT_FALSE(ui::HitTest(items.Child(4)->Position())) << "clipped";
  // The last item is clipped as well, but it counts as touchable because it can be scrolled to, as
  // the tap at the end shows.
  EXPECT_THAT(Touchable(), Contains("19"));

  const float top = items.Position().y;
  Land(kMiddle);
  Slide(kMiddle + Vec2{0, 30});
  EXPECT_NEAR(items.Position().y, top + 30, 0.01);
  Lift(kMiddle + Vec2{0, 30});
  // The wheel works on what lies under the mouse, so the mouse has to be over the list first.
  input::Push(MouseMoveEvent{kMiddle, {}});
  Send(WheelEvent{{0, 50}});
  // The wheel turns back further than the drag went, and the list stops where it began.
  EXPECT_NEAR(items.Position().y, top, 0.01);

  Tap(*items.Child(19));
  EXPECT_THAT(clicks, ElementsAre("19"));
}

TEST_F(PointersTest, ACanvasInTheWorldIsPointedAtThroughTheCamera) {
  SceneObject& eye = SceneObject::Create("Eye");
  eye.tag = kMainCameraTag;
  eye.Add<Camera>();
  canvas.Get<Canvas>()->space = Canvas::Space::World;
  canvas.SetPose({1, 0, 5}, Euler(0, 30, 0));
  // At this scale 100 canvas units are one world unit, so the sign is 0.6 wide and stands 0.5 from
  // the canvas's centre.
  canvas.SetLocalScale({0.01f, 0.01f, 0});
  Tap(AddNoted(canvas, "Sign", At(Align::Center, {50, 50}, {60, 60})).Object());
  EXPECT_THAT(clicks, ElementsAre("Sign"));
  // The canvas stands to the right of the line of sight and the sign further right still, so the
  // middle of the screen meets nothing.
  EXPECT_FALSE(ui::HitTest(kMiddle));
}

TEST_F(PointersTest, TheKeyThatOpensAPanelClosesItNextTimeAndOtherShortcutsRestMeanwhile) {
  input::SetCursor({.locked = true});
  // AddDialog returns the inner panel; its parent is the whole dialog, which is what has to be
  // shown and hidden.
  SceneObject& dialog = *AddDialog(canvas, "Dialog", "", {400, 300}).Parent();
  AddNoted(dialog, "Close", Sized({80, 80}), {"<Keyboard>/tab"}).Clicked.Listen(dialog, [&] {
    dialog.SetActive(false);
  });
  dialog.SetActive(false);
  AddPad(canvas, "Open", Sized({80, 80}), {.shortcuts = {"<Keyboard>/tab"}})
      .Add<PressSignals>()
      .Pressed.Listen(dialog, [&] { dialog.SetActive(true); });
  Witness& fire = AddPad(canvas, "Fire", Sized({80, 80}), {.shortcuts = {"<Mouse>/leftButton"}}).Add<Witness>();

  Send(MouseButtonEvent{MouseButton::Left, true});
  // With the cursor locked, the button works as a shortcut and not as a touch.
  EXPECT_TRUE(input::Touches().empty());
  Type(Key::Tab);
  EXPECT_TRUE(dialog.IsActive());
  EXPECT_FALSE(input::IsCursorCaptured());
  // The mouse button is still down here. Opening the dialog released the pad, and without a click.
  EXPECT_EQ(fire.story, "enter press release leave ");
  Type(Key::Tab);
  EXPECT_FALSE(dialog.IsActive());
  EXPECT_TRUE(input::IsCursorCaptured());
}

TEST_F(PointersTest, ALongPressIsNotAlsoAShortOneAndBadgesFollowTheDevice) {
  AddNoted(canvas, "Panel", Sized({80, 80}), {"<Keyboard>/tab", "<Gamepad>/select"});
  AddNoted(canvas, "Exit", Sized({80, 80}), {"<Gamepad>/select"}).Get<Shortcut>()->holdTime = 0.5f;
  RunFrames();
  // Exit has no keyboard shortcut, so it shows no badge until a gamepad is used.
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Tab"));
  // Both buttons listen to Select. Holding it for 0.2 seconds falls short of Exit's 0.5 and clicks
  // Panel on release; 0.8 seconds passes it and clicks Exit alone.
  for (const double seconds : {0.2, 0.8}) {
    input::Push(PadControlEvent{0, PadControl::Select, 1});
    RunFor(seconds);
    Send(PadControlEvent{0, PadControl::Select, 0});
  }
  EXPECT_THAT(clicks, ElementsAre("Panel", "Exit"));
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Select", "Hold Select"));
  Land({5, 5});
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
}

TEST_F(PointersTest, AMenuIsWorkedWithoutPointing) {
  SceneObject& panel = AddDialog(canvas, "Menu", "", {800, 600});
  AddNoted(panel, "First", At(Align::Center, {-200, 200}, {200, 60}));
  AddNoted(panel, "Locked", At(Align::Center, {-200, 100}, {200, 60})).interactable = false;
  AddNoted(panel, "Beside", At(Align::Center, {100, 200}, {200, 60}));
  Slider& slider = AddSlider(panel, "Volume", At(Align::Center, {-200, 0}, {200, 60}));
  DropDown& dropDown = AddDropDown(panel, "Pad", At(Align::Center, {-200, -100}, {200, 60}));
  dropDown.options = {"None", "One", "Two"};
  RunFrames();
  // Right goes to Beside and Enter clicks it. Left and Down skip Locked and land on the slider,
  // which Right raises by 0.05 and Enter leaves alone. Down reaches the drop-down, Enter opens it,
  // Down goes from None to One, and Enter picks that and returns the focus.
  for (const Key key : {Key::RightArrow, Key::Enter, Key::LeftArrow, Key::DownArrow, Key::RightArrow, Key::Enter,
                        Key::DownArrow, Key::Enter, Key::DownArrow, Key::Enter}) {
    Type(key);
  }
  EXPECT_THAT(clicks, ElementsAre("Beside"));
  EXPECT_FLOAT_EQ(slider.Value(), 0.05f);
  EXPECT_EQ(dropDown.caption->text, "One");
  EXPECT_EQ(ui::Focused(), Ref(dropDown.Object()));
}

TEST_F(PointersTest, ControlsReportWhatAFingerChanges) {
  Toggle& toggle = AddToggle(canvas, "Toggle", At(Align::Center, {0, -80}, {60, 60}));
  Switch& lamp = AddSwitch(canvas, "Switch", At(Align::Center, {300, 0}, {100, 60}));
  Slider& slider = AddSlider(canvas, "Slider", At(Align::Center, {-300, 0}, {200, 60}));
  slider.max = 10;
  DropDown& dropDown = AddDropDown(canvas, "Drop", Sized({200, 60}));
  dropDown.options = {"None", "One"};
  // As the first sibling it would be drawn beneath the others, so its open list has to rise above
  // them by itself.
  dropDown.Object().SetSiblingIndex(0);
  // The drop-down is tapped last because its open list covers the toggle.
  for (const Control* control : std::initializer_list<Control*>{&toggle, &lamp, &slider, &dropDown}) {
    Tap(control->Object());
  }
  EXPECT_TRUE(toggle.IsOn() && toggle.mark->IsEnabled() && lamp.IsOn());
  EXPECT_NEAR(slider.Value(), 5, 0.01);
  EXPECT_THAT(Touchable(), Not(Contains("Toggle"))) << "the open list is above its later siblings";
  Tap(*dropDown.list->FindInTree("One"));
  EXPECT_EQ(dropDown.Value(), 1);
  EXPECT_FALSE(dropDown.list->IsActive());
}

}  // namespace
}  // namespace content
