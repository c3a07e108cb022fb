/*
 * Drives a complete walker with simulated keys, touches and time, and checks its movement,
 * controls, ladders, footsteps, stats and shooting. WalkerTest loads a floor with the walker and
 * its screens, lets them settle, and then collects each announced MoveConditions value. The tests
 * give their input first and then let the world run for a set time or until a condition holds.
 * LoneWalkerTest has no such scene, to see what a walker reports without its controls.
 */
#include "altcontroller/controls/joystick.h"
#include "altcontroller/controls/run_field.h"
#include "altcontroller/controls/touch_field.h"
#include "altcontroller/footsteps/pelvrin_footstep_sfx.h"
#include "altcontroller/movement/abilities.h"
#include "altcontroller/movement/ladders.h"
#include "altcontroller/stats/player_stats.h"
#include "content/kit/model.h"
#include "content/trail/trail.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "player/simple/character_base.h"
#include "sandbox/actors/enemy.h"
#include "tests/engine/ui/screen_test.h"

namespace content {
namespace {

using enum MoveConditions;
using testing::ElementsAre;

// The trail's walker and its screens, on a bare floor.
class WalkerTest : public ScreenTest {
 protected:
  // The stick's home on the screen, to which it returns once faded.
  static constexpr Vec2 kStick{170, 170};

  WalkerTest() {
    scenes::Register("Floor", [](Scene& scene) {
      scene.Add("Floor").Add<BoxCollider>(Vec3{400, 1, 400}, kDown * 0.5f);
      trail::AddScreens(scene, trail::AddWalker(scene, kZero));
    });
    scenes::Load("Floor");
    // The walker settles before the listener is added, so whatever it announces on arrival stays
    // out of conditions.
    RunFor(0.5);
    walker = Find<PelvrinMovement>();
    walker->MoveCondition.ListenUnowned([this](MoveConditions condition) { conditions.push_back(condition); });
  }

  // Six metres tall.
  SceneObject& AddLadder(Vec3 middle) {
    return Build(
        [](SceneObject& volume) {
          volume.SetLocalScale({0.4f, 6, 1});
          volume.Add<BoxCollider>().SetTrigger();
          AddModel(volume, Box(kOne, 0).ToMesh());
          volume.Add<LadderArea>();
        },
        middle);
  }

  Ref<PelvrinMovement> walker;
  std::vector<MoveConditions> conditions;
};

TEST_F(WalkerTest, OnlyALongFallJoltsTheCameraAndTheAirGivesNoGrip) {
  const Ref<Animator> head = walker->Object().FindChild("Head")->Get<Animator>();
  walker->Get<PelvrinJump>()->Jump();
  Send(KeyEvent{Key::D, true});
  // Asked for in the air, this must add nothing: the sequence below holds a single Jump.
  walker->Get<PelvrinJump>()->Jump();
  RunFor(0.15);
  EXPECT_TRUE(head->IsIn("Jump"));
  EXPECT_TRUE(walker->IsStopMove());
  // Released early in the jump, so that the walker lands into Idle.
  Send(KeyEvent{Key::D, false});
  RunFor(0.65);
  EXPECT_THAT(conditions, ElementsAre(Jump, Fall, Fell, Idle));
  EXPECT_FALSE(head->IsIn("Fell"));

  // Dropped from six metres, the same walker does play the jolt that the hop did not.
  walker->Object().MoveBy(kUp * 6.f);
  EXPECT_TRUE(RunUntil([&] { return head->IsIn("Fell"); }, 1));
}

TEST_F(WalkerTest, TheStickComesToTheThumbUnlessFixedAndGoesHomeOnceFaded) {
  Pelvrin::Joystick& stick = *walker->joystickInput;
  const auto base = [&] { return stick.joystick->Position(); };
  Land({100, 100});
  Slide({400, 100});
  EXPECT_TRUE(Near(base(), {100, 100, 0}));
  EXPECT_TRUE(Near({*stick.InputV, 0}, kRight));
  // The thumb slid 300 but the handle stops 84 from the base, which is full deflection.
  EXPECT_TRUE(Near(stick.handle->Position(), {184, 100, 0}));
  stick.fadingJoystick = true;
  Lift({400, 100});
  EXPECT_EQ(*stick.InputV, Vec2());
  // Lifting the thumb clears the input at once, but the base stays where it was until the stick
  // has faded.
  EXPECT_TRUE(Near(base(), {100, 100, 0}));
  RunFor(2);
  EXPECT_TRUE(Near(base(), {kStick, 0}));
  EXPECT_LE(stick.joystick->color.a, 0.01f);

  stick.SetFixedJoystickState(true);
  // A fixed stick does not come to this touch. The 42 above its centre counts as half of the
  // handle's reach of 84, hence 0.5 below.
  Land(kStick + Vec2{0, 42});
  EXPECT_TRUE(Near(base(), {kStick, 0}));
  EXPECT_NEAR(stick.Vertical(), 0.5f, 0.001f);
}

TEST_F(WalkerTest, ALockedRunZoneStaysInSightUntilTheThumbSteersAgain) {
  walker->joystickInput->SetFadingJoystickState(true);
  Land(kStick);
  // Far beyond the handle's reach of 84; letting go up here is what locks the run.
  Slide(kStick + Vec2{0, 185});
  Lift(kStick + Vec2{0, 185});
  // Twice the time in which the stick fades in the test above, so a zone that faded likewise would
  // be gone.
  RunFor(4);
  EXPECT_EQ(walker->GetMoveCondition(), MoveConditions::Run);
  EXPECT_GT(walker->runField->Get<Image>()->color.a, 0.9f);
  Land(kStick);
  EXPECT_FALSE(RunField::IsLockRun());
}

TEST_F(WalkerTest, TheViewFollowsItsOwnFingerWhenAnEarlierOneLifts) {
  // Without smoothing, the angle can be worked out from the finger's path alone.
  walker->rotateSpeedSmooth = 0;
  Land(kStick, 0);
  Land(kMiddle, 1);
  Lift(kStick, 0);
  RunFor(0.2);
  EXPECT_EQ(walker->Object().Angles().y, 0);

  // Sixty slides of 2 make the 120 from which the expected angle is computed.
  for (int frame = 1; frame <= 60; ++frame) Slide(kMiddle + Vec2(2 * frame, 0), 1);
  RunFor(0.2);
  EXPECT_NEAR(walker->Object().Angles().y, 120 * walker->sensivity * clocks::StepDelta(), 1);
  // The finger is still down but has come to rest, so no distance may be left over to keep the
  // view turning.
  EXPECT_EQ(*TouchField::touchDist, Vec2());
}

TEST_F(WalkerTest, ALadderOverNothingHoldsTheClimberInLineWithItself) {
  // The floor reaches only 200 from its middle, so at x = 300 there is nothing underneath.
  SceneObject& ladder = AddLadder({300, 20, 50});
  walker->Object().SetPosition(ladder.Position() + Vec3{0.4f, 0, 0.3f});
  RunFor(1);
  EXPECT_EQ(walker->GetMoveCondition(), Climb);
  // The offset of 0.3 along z is gone and the one along x has become 0.3. The height is still 20
  // after a second, so the climber does not fall.
  EXPECT_TRUE(Near(walker->Position(), {300.3f, 20, 50}, 0.05f));
  EXPECT_NEAR(walker->Object().Angles().y, 270, 0.1f);
  EXPECT_FALSE(RunField::IsActiveRunField());
}

TEST_F(WalkerTest, AClimberStepsOffOntoWhateverBlocksTheFootOfTheLadder) {
  // Six metres round y = 4 span 1 to 7, and the crate fills the metre below, so the way down ends
  // on the crate.
  SceneObject& ladder = AddLadder({20, 4, 0});
  Build([](SceneObject& crate) { crate.Add<BoxCollider>(); }, {20.3f, 0.5f, 0});
  walker->Object().SetPosition(ladder.Position() + kRight * 0.4f);
  ASSERT_TRUE(RunUntil([&] { return walker->GetMoveCondition() == Climb; }, 1));
  Send(KeyEvent{Key::S, true});
  // The crate ends at x = 20.8, so 22 is reached only by leaving the ladder and walking on.
  EXPECT_TRUE(RunUntil([&] { return walker->Position().x > 22; }, 3));
}

TEST_F(WalkerTest, WalkingIntoABodyPushesItAhead) {
  SceneObject& crate = Build(
      [](SceneObject& box) {
        box.Add<BoxCollider>();
        box.Add<Body>(BodySettings{.mass = 8});
      },
      {0, 0.5f, 2});
  Send(KeyEvent{Key::W, true});
  // The crate starts at 2, where a walker that was merely stopped by it would leave it.
  EXPECT_TRUE(RunUntil([&] { return crate.Position().z > 4; }, 3));
}

TEST_F(WalkerTest, GroundThatNoSetKnowsPlaysTheBaseStepsOrNothing) {
  Send(KeyEvent{Key::W, true});
  RunFor(1);
  EXPECT_THAT(audio::PlayedClips(), testing::Each(testing::StartsWith("Plain Step")));
  // Each also accepts an empty list, so this makes sure that steps were heard at all.
  EXPECT_GE(Count(audio::PlayedClips()), 2);

  walker->Get<PelvrinFootstepSFX>()->baseStepData = nullptr;
  // Gives a step that is already sounding time to end before silence is expected.
  RunFor(0.3);
  EXPECT_FALSE(RunUntil([&] { return walker->Get<SoundSource>()->IsPlaying(); }, 1));
}

TEST_F(WalkerTest, HealthIsClampedFlashesAndAnnouncesEveryDeath) {
  PlayerHealth& health = *walker->Get<PlayerHealth>();
  int deaths = 0;
  PlayerHealth::PlayerDeath->ListenUnowned([&] { ++deaths; });
  // Neither negative damage nor healing at full health may change the value or flash a screen.
  health.SetDamage(-5);
  health.SetHeal(10);
  EXPECT_EQ(health.health, 100);
  EXPECT_FALSE(health.damageScreenAnimation->IsPlaying() || health.healScreenAnimation->IsPlaying());

  health.SetDamage(150);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(health.damageScreenAnimation->IsPlaying());
  // A blow at zero health announces another death, while the negative heal after it must not add a
  // third.
  health.SetDamage(1);
  health.SetHeal(-5);
  EXPECT_EQ(deaths, 2);
  health.SetHeal(25);
  // Shows that health stopped at zero: unclamped, it would be 100 - 150 - 1 + 25 = -26.
  EXPECT_EQ(health.statBar->fillAmount, 0.25f);
  EXPECT_TRUE(health.healScreenAnimation->IsPlaying());
}

TEST_F(WalkerTest, AJumpThatEmptiesTheStaminaForbidsRunningForSixSeconds) {
  walker->Get<PlayerStamina>()->stamina = 10;
  walker->Get<PelvrinJump>()->Jump();
  // This wait and the next lie just before and just after the six seconds.
  RunFor(5.9);
  EXPECT_FALSE(RunField::IsActiveRunField());
  RunFor(0.2);
  EXPECT_TRUE(RunField::IsActiveRunField());
}

TEST_F(WalkerTest, OnlyTheFirstShotEnablesTheEnemies) {
  // Without the rest of an actor it must not live to see a frame.
  Enemy& enemy = SceneObject::Create("Target").AddConfigured<Enemy>([](Enemy& added) { added.SetEnabled(false); });
  CharacterBase::Instance()->Shoot();
  EXPECT_TRUE(enemy.IsEnabled());
  EXPECT_FALSE(enemy.isActive);
  // Switched off by hand, so that a second shot which enabled enemies again would show.
  enemy.SetEnabled(false);
  CharacterBase::Instance()->Shoot();
  EXPECT_FALSE(enemy.IsEnabled());
}

using LoneWalkerTest = WorldTest;

TEST_F(LoneWalkerTest, NamesEachControlThatItsSceneLacks) {
  SceneObject::Create("Walker").Add<PelvrinMovement>();
  // Only the walker exists here, so each missing control must be named in exactly one error.
  for (const char* control : {"Joystick", "TouchField", "RunField"}) EXPECT_EQ(TakeErrors(control), 1) << control;
}

}  // namespace
}  // namespace content
