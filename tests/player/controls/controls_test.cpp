/*
 * Checks the joysticks, the fire button and the jump button by calling their pointer callbacks
 * directly, without going through the screen's input. The tests keep the pointer state that they
 * hand over, so they can move a finger after the press and let the control find it in its new
 * place. Results are read from the stick, the tank or the player.
 */
#include "content/gameplay/control_kit.h"
#include "player/controls/jump_button.h"
#include "player/controls/tank_controls.h"
#include "player/movement/jetpack.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/tools/weapon_gravy_gun.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

std::shared_ptr<PointerState> FingerAt(Vec2 position) {
  return std::make_shared<PointerState>(PointerState{.position = position, .down = true});
}

class JoystickTest : public WorldTest {
 protected:
  template <class T>
  T& BuildStick(T& (*add)(SceneObject&)) {
    SceneObject& root = Build([&](SceneObject& object) { add(content::AddCanvas(object, "Canvas")); });
    // The stick's size and centre are needed for aiming the finger, so the layout has to run
    // first.
    RunFrames();
    return *root.GetInChildren<T>();
  }

  // Lands on the middle of the stick, and moves by that many radii.
  static void Drag(Joystick& stick, Vec2 radii) {
    const auto finger = FingerAt(stick.Get<UiRect>()->ScreenCenter());
    stick.WhenPressed(finger);
    // One radius is half the background's size, so a value of 1 puts the finger on the rim.
    finger->position += radii * stick.background->Size() / 2.f;
    stick.WhenDragged(finger);
  }
};

TEST_F(JoystickTest, ReadsTheFingerThroughItsDeadZoneRimAxesAndSnapping) {
  struct Case {
    Vec2 finger, expected;
    AxisOptions axes = AxisOptions::Both;
    bool snaps = false;
  };
  // The dead zone is 0.2, so 0.15 reads as nothing. Beyond the rim only the direction counts:
  // {0.9, 1.2} has length 1.5 and becomes {0.6, 0.8}. Snapping turns an axis into -1, 0 or 1, and
  // drops one that is slight beside the other.
  const Case cases[] = {
      {{0.15f, 0}, {0, 0}},
      {{0.3f, -0.4f}, {0.3f, -0.4f}},
      {{0.9f, 1.2f}, {0.6f, 0.8f}},
      {{0.5f, 0.7f}, {0.5f, 0}, AxisOptions::Horizontal},
      {{0.5f, -0.3f}, {0, -1}, AxisOptions::Vertical, true},
      {{0.1f, 0.8f}, {0, 1}, AxisOptions::Both, true},
      {{-0.5f, 0.5f}, {-1, 1}, AxisOptions::Both, true},
      {{0.8f, -0.1f}, {1, 0}, AxisOptions::Both, true},
  };
  FixedJoystick& stick = BuildStick(content::AddFixedStick);
  stick.deadZone = 0.2f;
  for (const Case& test : cases) {
    stick.axisOptions = test.axes;
    stick.snapX = stick.snapY = test.snaps;
    Drag(stick, test.finger);
    EXPECT_TRUE(Near({stick.Direction(), 0}, {test.expected, 0}));
  }
  // A disabled stick must not go on reporting its last direction.
  stick.SetEnabled(false);
  EXPECT_EQ(stick.Direction(), Vec2());
}

TEST_F(JoystickTest, ADynamicStickIsDraggedAlongAndFeedsATank) {
  DynamicJoystick& stick = BuildStick(content::AddDynamicStick);
  auto& tank = stick.Object().Add<TanksControlls>();
  tank.joystick = stick;
  Drag(stick, {3, 0});
  RunFrames();
  // The finger is three radii out and the rim reaches one, so the background follows by two radii,
  // which is its whole width. The reading stays at 1.
  EXPECT_NEAR(stick.background->ScreenCenter().x - stick.Get<UiRect>()->ScreenCenter().x, stick.background->Size().x,
              0.1f);
  EXPECT_FLOAT_EQ(tank.HorizontalValue, 1);
}

using FireButtonTest = PlayerTest;

TEST_F(FireButtonTest, AnAcceptedPressIsReleasedEvenWhileTheGravityGunHolds) {
  ShootButton& fire = **ShootButton::instance;
  fire.WhenPressed(FingerAt({900, 200}));
  // The gun takes hold between press and release, which must not keep the fire button down.
  fire.gravyGun->interactableGravyObject = Prototype("Crate", [](SceneObject& crate) {
                                             crate.Add<InteractableGravyObject>();
                                           }).Get<InteractableGravyObject>();
  // A release can come without a pointer, so the button must not rely on one.
  fire.WhenReleased(nullptr);
  EXPECT_FALSE(player->IsHoldingButtonFire());
  // While the gun holds something, a new press is not passed on to the player.
  fire.WhenPressed(FingerAt({900, 200}));
  EXPECT_FALSE(player->IsHoldingButtonFire());
}

TEST_F(FireButtonTest, HidingTheControlsLetsGoOfThem) {
  const auto finger = FingerAt({900, 200});
  LookJoystick& look = *(*ShootButton::instance)->GetInParents<LookJoystick>();
  (*ShootButton::instance)->WhenPressed(finger);
  Find<JumpButton>()->WhenPressed(finger);
  // No drag is reported; the frame has to pick up the new position from the shared state.
  finger->position.x += 50;
  RunFrames();
  ASSERT_NE(player->GetInputLook(), Vec2());

  // The fire button sits below this object, so hiding it must end the press as well as the look.
  look.Object().SetActive(false);
  EXPECT_EQ(player->GetInputLook(), Vec2());
  EXPECT_FALSE(player->IsHoldingButtonFire());
  // Unchanged fuel after the controls return shows that the jump press did not survive the hiding.
  const float fuel = JeckPackBahavior::Instance()->Fuel();
  look.Object().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(JeckPackBahavior::Instance()->Fuel(), fuel);
}

}  // namespace
}  // namespace game
