/*
 * Follows a target from being noticed to being aimed at: tracking, selection by key or code,
 * missile lock, lead calculation and the gimbal that turns a weapon. Most tests share a fleet ship
 * at the origin with a tracker and a selector, add raiders around it and run a few frames so that
 * the tracker can update before the selection is read. The lead calculation is tested as a plain
 * function without a world. The gimbal tests drive two nested pivots directly and read their
 * angles.
 */
#include "combat/gimbals/gimbal_controller.h"
#include "combat/targeting/player_weapon_target_selector_input.h"
#include "combat/targeting/target_leader.h"
#include "combat/targeting/target_locker.h"
#include "combat/tracking/radar_audio_controller.h"
#include "combat/tracking/trackable_scene_manager.h"
#include "combat/tracking/tracker.h"
#include "combat/tracking/tracking_notifications.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input_events.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

class TargetingTest : public CombatTest {
 protected:
  Ref<Trackable> Raider(Vec3 position, Refs<SceneObject> fitted = {}) {
    return Ship(teams::Raiders(), position, fitted).Get<Trackable>();
  }

  // The ship must be declared before the two references below, as members are initialised in this
  // order and both are looked up on it.
  SceneObject& own = Ship(teams::Fleet(), kZero, {modules::SeekerRack()});
  Tracker& tracker = *own.Get<Tracker>();
  TrackerTargetSelector& selector = *own.Get<TrackerTargetSelector>();
};

TEST_F(TargetingTest, ATrackerAnnouncesEachArrivalAndDepartureOnce) {
  const Tally started(tracker.onStartedTracking), stopped(tracker.onStoppedTracking);
  const Ref<Trackable> raider = Raider(kForward * 100.f);
  const Tally noticed(raider->Get<TrackableNotificationReceiver>()->onEnemyStartedTracking);
  // The steps build on each other. The raider stays 5001 units away after the second one, so it is
  // tracked from then on only because its distance is ignored.
  const std::pair<std::function<void()>, bool> steps[] = {
      {[] {}, true},
      {[&] { raider->Object().SetPosition(kForward * 5001.f); }, false},
      {[&] { raider->ignoreTrackingDistance = true; }, true},
      {[&] { raider->SetActivation(false); }, false},
      {[&] { raider->SetActivation(true); }, true},
      {[&] { TrackableSceneManager::Instance()->Unregister(*raider); }, false},
      {[&] { raider->Register(); }, true},
      {[&] { raider->Object().Destroy(); }, false},
  };
  for (const auto& [change, tracked] : steps) {
    change();
    RunFrames(3);
    // Each step should add one event, so in a failure message this number tells which step it was,
    // counting from 1.
    SCOPED_TRACE(*started + *stopped);
    EXPECT_EQ(Count(tracker.Targets()), tracked);
    EXPECT_EQ(*started - *stopped, tracked);
    EXPECT_EQ(static_cast<bool>(selector.SelectedTarget()), tracked);
    EXPECT_EQ(own.Get<RadarAudioController>()->NumHostilesTracked(), tracked);
  }
  // Four of the eight steps end with the raider tracked, and the raider itself must be told just
  // as often.
  EXPECT_EQ(*started, 4);
  EXPECT_EQ(*noticed, 4);
}

TEST_F(TargetingTest, LineOfSightIsBlockedByRocksButNotByTheTarget) {
  tracker.lineOfSight = true;
  const Ref<Trackable> seen = Raider(kRight * 100.f);
  // This raider stands behind the rock. The other one has a clear view, and its own collider must
  // not count as an obstacle.
  Raider(kForward * 100.f);
  Build([](SceneObject& rock) { rock.Add<SphereCollider>(10); }, kForward * 50.f);
  RunFrames(2);
  EXPECT_TRUE(tracker.Targets() == Refs<Trackable>{seen});
}

TEST_F(TargetingTest, KeysCycleThroughEnemiesOnly) {
  const Ref<Trackable> nearest = Raider(kBack * 50.f), aside = Raider({100, 0, 100}), ahead = Raider({10, 0, 400});
  // The friend is closer than any raider and straight ahead, so it would win by distance as well
  // as by angle if friends could be selected.
  Ship(teams::Fleet(), kForward * 30.f);
  SceneObject::Create("Keys").Add<PlayerWeaponTargetSelectorInput>().startingVehicle = own.Get<Vehicle>();
  RunFrames(2);
  // The raider ahead is about 1.4 degrees off the nose, although it is the farthest of the three.
  EXPECT_TRUE(selector.SelectedTarget() == ahead);
  // The latest to register is listed first.
  const std::pair<Key, Ref<Trackable>> presses[] = {{Key::Period, aside},  {Key::Period, nearest}, {Key::Period, ahead},
                                                    {Key::Comma, nearest}, {Key::M, ahead},        {Key::N, nearest}};
  // With the list running ahead, aside, nearest, Period steps forward and wraps round after the
  // third press, and Comma wraps backwards from ahead to nearest. M then picks the one in front
  // and N the closest.
  for (const auto& press : presses) {
    input::Push(KeyEvent{press.first, true});
    // The release makes the next press of the same key count as a new one.
    input::Push(KeyEvent{press.first, false});
    RunFrames(3);
    EXPECT_TRUE(selector.SelectedTarget() == press.second) << "press " << &press - presses;
  }

  selector.SetTracker(nullptr);
  // Detaching the selector must leave the tracker at work: it still holds three raiders and the
  // friend.
  EXPECT_EQ(Count(tracker.Targets()), 4);
}

TEST_F(TargetingTest, ALockBuildsWhileTheTargetStaysAheadAndBreaksWhenItLeaves) {
  const Ref<Trackable> raider = Raider(kForward * 500.f);
  TargetLocker& locker = *own.GetInChildren<TargetLocker>();
  // Raised by hand, as no player takes over the ship in this test; the sound checks below come
  // after it.
  locker.Get<Module>()->onOwnedByPlayer.Raise();
  const auto& sounds = *locker.GetInChildren<TargetLockerSoundEffectsController>();
  RunFor(locker.lockingTime / 2);
  EXPECT_EQ(locker.State(), LockState::Locking);
  // Half the locking time gives half a lock. The tolerance leaves room for the frames that pass
  // before locking begins.
  EXPECT_NEAR(locker.CurrentLockAmount(), 0.5f, 0.06f);
  EXPECT_TRUE(sounds.lockingAudioSource->IsPlaying());
  RunFor(locker.lockingTime / 2 + 0.1);
  EXPECT_EQ(locker.State(), LockState::Locked);
  EXPECT_FALSE(sounds.lockingAudioSource->IsPlaying());
  EXPECT_TRUE(sounds.lockedAudioSource->IsPlaying());

  // This is about 31 degrees off the nose, and one frame there is enough to lose the lock.
  raider->Object().SetPosition({300, 0, 500});
  RunFrames();
  EXPECT_EQ(locker.State(), LockState::NoLock);
  raider->Object().SetPosition(kForward * 500.f);
  RunFrames(2);
  EXPECT_LT(locker.CurrentLockAmount(), 0.1f) << "it starts over";
}

TEST_F(TargetingTest, TurretsAreSubsystemsThatRegisterOnceAndCanBeSelected) {
  const Ref<Trackable> plain = Raider(kForward * 2000.f), carrier = Raider(kRight * 2000.f, {modules::RaiderTurret()});
  auto& parts = own.AddChild("Parts").AddConfigured<SubsystemTargetSelector>([&](SubsystemTargetSelector& added) {
    added.parentTargetSelector = selector;
    added.maxDepth = 1;
  });
  RunFrames(2);
  ASSERT_EQ(Count(carrier->childTrackables), 1);
  const Ref<Trackable> turret = carrier->childTrackables[0];
  // Links the two in a circle and repeats a registration. None of this may loop for ever or list a
  // trackable twice.
  turret->AddChildTrackable(*carrier);
  carrier->AddChildTrackable(*turret);
  carrier->Register();
  // The own ship, the two raiders and the turret.
  EXPECT_EQ(Count(TrackableSceneManager::Instance()->Trackables()), 4);
  EXPECT_EQ(turret->Team(), teams::Raiders());

  selector.Select(carrier);
  EXPECT_TRUE(parts.SelectedTarget() == turret);
  selector.Select(plain);
  EXPECT_FALSE(parts.SelectedTarget());

  const Tally unselected(plain->onUnselected);
  // Selecting the carrier now means selecting its turret, one level down. With the depth limit
  // still at its default this is refused and the plain raider stays selected; with a limit of 1 it
  // goes through.
  selector.selectHighestDepthChild = true;
  selector.Select(carrier);
  EXPECT_EQ(*unselected, 0) << "the part is too deep to select, so nothing changes";
  selector.maxDepth = 1;
  selector.Select(carrier);
  EXPECT_TRUE(selector.SelectedTarget() == turret);
  EXPECT_EQ(*unselected, 1);
}

TEST(TargetLeaderTest, ItAimsWhereTheShotMeetsTheTargetOrElseAtTheTarget) {
  const Vec3 target = kForward * 40.f;
  // In the first case the shot flies 50 units in a second while the target moves 30 sideways from
  // 40 ahead, a 30-40-50 triangle. In the last one they close at 20 units a second and meet after
  // two seconds, 20 ahead. Where the shot is too slow to catch up, or its speed is zero or
  // infinite, the answer is the target itself.
  const std::tuple<float, Vec3, Vec3> cases[] = {
      {50, kRight * 30.f, {30, 0, 40}},    {50, kZero, target},           {0, kRight, target},
      {kInfinity, kRight, target},         {10, kForward * 30.f, target}, {10, kForward * 10.f, target},
      {10, kBack * 10.f, kForward * 20.f},
  };
  for (const auto& [speed, velocity, lead] : cases)
    EXPECT_TRUE(Near(TargetLeader::GetLeadPosition(kZero, speed, target, velocity), lead)) << speed;
}

class GimbalTest : public WorldTest {
 protected:
  GimbalTest() {
    gimbal.horizontalPivot = gimbal.Object().AddChild("Yaw");
    gimbal.verticalPivot = gimbal.horizontalPivot->AddChild("Pitch", kUp);
  }
  Vec3 Aim() const { return gimbal.verticalPivot->Forward(); }

  TargetingGimbal& gimbal = SceneObject::Create("Gimbal").Add<TargetingGimbal>();
};

TEST_F(GimbalTest, ItStepsTheShortWayRoundWithinItsLimits) {
  const auto stepTowards = [&](float from, float to) {
    gimbal.SetGimbalRotation(Euler(0, from, 0), kNoRotation);
    // The point is level with the pitch pivot, which sits one unit up, so only the yaw has to
    // change.
    gimbal.TrackPosition(kUp + Euler(0, to, 0) * kForward);
    return DeltaAngle(from, gimbal.horizontalPivot->LocalAngles().y);
  };
  EXPECT_NEAR(stepTowards(0, 5), 2, 0.01f);
  // From 170 to -170 the short way is 20 degrees across the back. With limits of 175 either side
  // that way is barred, and the gimbal has to step back the long way round.
  EXPECT_NEAR(stepTowards(170, -170), 3, 0.01f);
  gimbal.noConstraintsHorizontal = false;
  gimbal.minHorizontalPivotAngle = -175;
  gimbal.maxHorizontalPivotAngle = 175;
  EXPECT_NEAR(stepTowards(170, -170), -3, 0.01f);

  gimbal.TrackPosition(kUp * 50.f, true);
  // Passing true brings the gimbal all the way in one call, where the steps above moved it by only
  // a few degrees.
  EXPECT_TRUE(Near(Aim(), kUp));
  gimbal.maxVerticalPivotAngle = 30;
  gimbal.TrackPosition(kUp * 50.f, true);
  // The barrel stops at 30 degrees of elevation, which leaves 60 to the vertical.
  EXPECT_NEAR(Angle(Aim(), kUp), 60, 0.01f);

  gimbal.ResetGimbal(true);
  gimbal.Rotate(200, 50);
  // Both requests exceed the limits, so the yaw ends at 175 instead of 200 and the pitch at 30
  // instead of 50.
  EXPECT_TRUE(Near(Aim(), Euler(30, 175, 0) * kForward));
}

TEST_F(GimbalTest, ItsAimingObjectFollowsWithoutTurning) {
  gimbal.FillFromHierarchy();
  gimbal.targetingGimbalObject = gimbal.Object().AddChild("Sight");
  gimbal.Object().SetPose({1, 2, 3}, Euler(10, 20, 30));
  // The sight is updated while frames run, so it takes on the new pose's position only after this,
  // and its own direction stays level.
  RunFrames();
  EXPECT_TRUE(Near(gimbal.targetingGimbalObject->Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(gimbal.targetingGimbalObject->Forward(), kForward));
}

}  // namespace
}  // namespace content::space
