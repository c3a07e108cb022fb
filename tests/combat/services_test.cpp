/*
 * Checks the services around a fight: pooling, origin shifts, rumble, timers, small placement
 * helpers and the extras of a mission. The tests build small scenes in code, run them for a set
 * time and read the result from public state such as positions, texts and volumes. The origin test
 * instead runs the same fight twice and compares the recordings sample by sample. The mission
 * tests share a loaded scene in which a deck gun faces a drone and a wreck, and they reach its
 * objects through searches by type or name.
 */
#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/gimbals/gimbal_controls.h"
#include "combat/origin/floating_origin_manager.h"
#include "combat/pooling/object_pool.h"
#include "combat/pooling/pool_manager.h"
#include "combat/projectiles/projectile.h"
#include "combat/resources/resource_container_fill_bar.h"
#include "combat/rumble/add_rumble.h"
#include "combat/rumble/shaker.h"
#include "combat/rumble/trn_rumble_manager.h"
#include "combat/utilities/placement.h"
#include "combat/utilities/presentation.h"
#include "combat/utilities/spawners.h"
#include "combat/utilities/timer.h"
#include "content/install.h"
#include "content/space/deck_gun.h"
#include "content/space/mission_extras.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input_events.h"
#include "engine/render/lines.h"
#include "engine/scene/find.h"
#include "engine/ui/graphic.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using ServicesTest = CombatTest;

TEST_F(ServicesTest, APoolReusesWhatIsSwitchedOffAndSurvivesADestroyedCopy) {
  PoolManager& pools = *PoolManager::Instance();
  SceneObject& spark = Prototype("Spark", [](SceneObject&) {});
  const Ref<SceneObject> first = pools.Get(spark, kUp, kNoRotation);
  // The first copy is still active, so the pool has to hand out another one.
  EXPECT_FALSE(pools.Get(spark, kUp, kNoRotation) == first);
  first->SetActive(false);
  // Asking by name reaches the same pool as asking by prefab, and the reused copy is moved to the
  // new position.
  EXPECT_TRUE(pools.Get("Spark", kRight, kNoRotation) == first);
  EXPECT_TRUE(Near(first->Position(), kRight));
  EXPECT_TRUE(pools.GetObjectPool(spark).ContainsGameObject(first));
  EXPECT_FALSE(pools.GetObjectPool(spark).ContainsGameObject(spark));

  // The pool still has a destroyed copy on its books here; the next request must give a live,
  // active object all the same.
  first->Destroy();
  RunFrames();
  EXPECT_TRUE(pools.Get(spark, kUp, kNoRotation)->IsActive());
  EXPECT_FALSE(pools.Get("Nothing", kUp, kNoRotation));
  EXPECT_EQ(TakeErrors("No prefab with name Nothing found"), 1);
}

// Everything that can be seen of a running fight, measured from a camera that rides on one of the ships.
class FightSeenFromAShip : public CombatTest {
 public:
  // Plays a fixed fight and records it frame by frame. The value of shifting is the one difference
  // between two runs, so their samples can be compared index by index. Whatever is added to the
  // recording must be independent of where the origin lies.
  std::vector<Vec3> Watch(bool shifting) {
    const Vec3 drift{90, 0, 0};
    SceneObject& ship =
        Ship(teams::Fleet(), kZero, {modules::PulseCannon(), modules::Thumper(), modules::SeekerRack()}, drift);
    SceneObject& enemy = Ship(teams::Raiders(), kForward * 400.f, {}, drift);
    enemy.Get<SphereCollider>()->SetRadius(100);
    const SceneObject& camera = ship.AddChild("Camera", {0, 3, -12});
    FloatingOriginManager& origin = *FloatingOriginManager::Instance();
    origin.focusedTransform = ship.FindChild("Camera");
    origin.activated = shifting;
    // At 90 units a second the ship covers 17 units in about 0.19 s, so shifts keep happening
    // while shots are in flight.
    origin.maxDistanceFromCenter = 17;
    const Tally shifts(origin.Shifted);

    RunFor(1.4);
    for (const int trigger : {0, 1}) TriggersOf(ship).StartTriggeringAtIndex(trigger);
    std::vector<Vec3> seen;
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames();
      // This is the position with the shifts accounted for, so it should match in both runs
      // although the raw position does not.
      seen.push_back(origin.FocusedTransformFloatingPosition());
      seen.push_back({HullOf(enemy), RumbleManager::Instance()->CurrentLevel() * 100, 0});
      // Subtracting the camera position cancels an origin shift, as both objects are moved by the
      // same amount.
      for (const Renderer& drawn : Alive(FindAll<MeshRenderer>())) seen.push_back(drawn.Position() - camera.Position());
      for (const Renderer& trail : Alive(FindAll<TrailRenderer>()))
        seen.push_back(trail.WorldBounds().center - camera.Position());
    }
    // Guards against an empty comparison: the weapons must really have hit, and the shifting run
    // must really have shifted more than ten times.
    EXPECT_LT(HullOf(enemy), kHull - 300);
    EXPECT_EQ(*shifts > 10, shifting);
    return seen;
  }

 private:
  // GoogleTest declares TestBody pure virtual, so this empty body is what allows the fixture to be
  // created directly and Watch to be called on it.
  void TestBody() override {}
};

TEST(FloatingOriginTest, ShiftsInMidFightChangeNothingThatCanBeSeen) {
  // The temporary fixture is gone at the end of the statement, so the second fight starts only
  // after the first world has been torn down.
  const std::vector<Vec3> still = FightSeenFromAShip().Watch(false);
  const std::vector<Vec3> shifted = FightSeenFromAShip().Watch(true);
  // This has to be an ASSERT, because the loop below indexes both recordings with one counter.
  ASSERT_EQ(shifted.size(), still.size());
  for (size_t i = 0; i < still.size(); ++i) ASSERT_TRUE(Near(shifted[i], still[i], 0.05f)) << i;
}

TEST_F(ServicesTest, TheStrongestRumbleShakesTheListenersCamera) {
  TRNRumbleManager& rumble = *Find<TRNRumbleManager>();
  const Ref<Vehicle> ship = Ship(teams::Fleet(), kZero).Get<Vehicle>(),
                     other = Ship(teams::Fleet(), kUp * 900.f).Get<Vehicle>();
  // The listener is set twice; the later call, for the ship that carries the camera, is the one
  // that must hold, even when the other pilot enters a vehicle afterwards.
  rumble.SetListener(other->Pilot());
  rumble.SetListener(ship->Pilot());
  ship->Pilot()->EnterVehicle(ship);
  other->Pilot()->EnterVehicle(other);
  SceneObject& camera = ship->Object().AddChild("Camera");
  camera.AddConfigured<RumbleShaker>([](RumbleShaker& shaker) { shaker.FillFromHierarchy(); });

  // At half the maximum distance a rumble of 1 arrives as 0.5, and at three quarters it would be
  // 0.25 with the same falloff. The level of 0.5 below shows that the stronger one counts and that
  // the two are not added up to 0.75.
  for (const float share : {0.5f, 0.75f}) {
    Build([](SceneObject& blast) { blast.Add<AddRumble>().rumbleCurve = Curve::Constant(1); },
          kRight * (rumble.maxEffectDistance * share));
  }
  RunFor(0.5);
  EXPECT_FLOAT_EQ(rumble.CurrentLevel(), 0.5f);
  EXPECT_THAT(Distance(camera.Forward(), kForward), testing::AllOf(testing::Gt(0), testing::Le(0.0051f)));
  // By now 1.1 s have passed and the rumble has ended, so the camera must be back at exactly its
  // resting direction.
  RunFor(0.6);
  EXPECT_EQ(camera.Forward(), kForward);
}

TEST_F(ServicesTest, ATimerShowsWhatIsLeftAndFinishesOnce) {
  auto& timer = SceneObject::Create("Timer").Add<Timer>();
  std::string shown;
  timer.onTimerDisplayUpdated.Listen(timer, [&](const std::string& text) { shown = text; });
  const Tally finished(timer.onTimerFinished);
  timer.StartTimer(65);
  RunFor(0.5);
  // 64.5 s are left, and the display drops the fraction instead of rounding up to 01:05.
  EXPECT_EQ(shown, "01:04");
  // Starting again replaces the running countdown, which would otherwise have had more than a
  // minute to go. The finish now falls between 6.9 and 7.9 s after this call.
  timer.StartTimerDelayed(2);
  RunFor(6.9);
  EXPECT_EQ(*finished, 0);
  RunFor(1);
  EXPECT_EQ(*finished, 1);
}

TEST_F(ServicesTest, SmallHelpersPlaceAndTuneTheirObjects) {
  layers::SetName(layer::kShield, "Shield");
  SceneObject& leader = Build([](SceneObject& root) { root.SetLocalAngles({0, 90, 0}); }, {1, 2, 3});
  SceneObject& follower = Build([&](SceneObject& root) {
    auto& copy = root.Add<CopyTransform>();
    copy.copyTarget = leader;
    copy.copyPositionX = copy.copyPositionZ = false;
    root.AddChild("Stays").Add<SetLayer>().layerName = "Nowhere";
    root.Add<SetLayer>().layerName = "Shield";
    root.AddChild("Moves", kOne).Add<ParentOnAwake>().parentObject = leader;
    root.Add<SoundSource>();
    root.Add<AudioController>().minVolume = 0.2f;
  });
  EXPECT_EQ(TakeErrors("Cannot set gameobject layer to 'Nowhere'"), 1);
  follower.Get<AudioController>()->SetVolumeAmount(0.5f);
  RunFrames();
  // The leader is at (1, 2, 3), but copying of x and z is switched off, so only the height of 2 is
  // taken over.
  EXPECT_TRUE(Near(follower.Position(), {0, 2, 0}));
  EXPECT_TRUE(Near(follower.Forward(), kRight));
  // The unknown name leaves the child's own request without effect, and it ends up on the layer
  // that was set on its parent.
  EXPECT_EQ(follower.FindChild("Stays")->Layer(), layer::kShield);
  EXPECT_TRUE(Near(leader.FindChild("Moves")->Position(), leader.Position()));
  // An amount of 0.5 lies halfway between the minimum of 0.2 and full volume: 0.2 + 0.5 * 0.8 =
  // 0.6.
  EXPECT_FLOAT_EQ(follower.Get<SoundSource>()->volume, 0.6f);
}

class MissionExtrasTest : public WorldTest {
 protected:
  // Install comes before the scene is loaded, and two frames are run so that the objects are set
  // up before a test searches for them.
  MissionExtrasTest() {
    Install();
    scenes::Register("Range", [](Scene& scene) {
      AddCombatManagers(scene, true);
      AddOpeningFade(scene, "Range");
      AddPracticeDrone(scene, {0, 2, 100});
      AddWreck(scene, kRight * 100.f, kZero);
      AddDebris(scene, kLeft * 100.f, 20, 3);
      SceneObject& gunner = scene.Add("Gunner");
      gunner.Add<GameAgent>().startingVehicle = AddDeckGun(scene.Add("Deck"), kZero);
      AddDeckGunControls(gunner);
    });
    scenes::Load("Range");
    RunFrames(2);
  }

  // Fires the deck gun through the first TriggerablesManager that is found, so the scene should
  // hold no other one that could be found in its place.
  void FireFor(double seconds) {
    Find<TriggerablesManager>()->StartTriggeringAtIndex(0);
    RunFor(seconds);
    Find<TriggerablesManager>()->StopTriggeringAll();
  }
};

TEST_F(MissionExtrasTest, TheDeckGunShootsDownADroneThatComesBack) {
  EXPECT_NEAR(Find<CanvasGroupFader>()->canvasGroup->alpha, 1, 0.01f);
  // The reference is kept through the whole test: the drone that returns is the same object,
  // switched off and on again, not a new one.
  const SceneObject& drone = *Find<Respawner>()->CreatedGameObject();
  FireFor(2);
  EXPECT_FALSE(Find<CanvasGroupFader>());
  EXPECT_FALSE(drone.IsActive());
  // The drone fell some time during the two seconds of fire, so the countdown has already run for
  // a while. The 8.5 s that follow are enough to see it out.
  EXPECT_EQ(FindNamed("Countdown")->FindChild("Side")->FindChild("Reading")->Get<Text>()->text, "00:08");
  RunFor(8.5);
  EXPECT_EQ(drone.Get<Damageable>()->CurrentHealthFraction(), 1);
  EXPECT_FALSE(FindNamed("Countdown"));
}

TEST_F(MissionExtrasTest, TheRailStrikesAtOnceAndANearbyShipReadsWhatIsLeft) {
  EXPECT_FALSE(FindNamed("Drone Health"));
  Build(
      [](SceneObject& ship) {
        ship.Add<Body>(BodySettings{.gravity = false});
        ship.Add<SphereCollider>(5);
        ship.Add<DamageReceiver>();
      },
      kUp * 50.f);
  // The key press needs frames to take effect before the trigger is pulled.
  input::Push(KeyEvent{Key::C, true});
  RunFrames(3);
  Find<TriggerablesManager>()->TriggerOnce(0);
  // A single frame separates the shot from the reading, which leaves no time for a projectile to
  // cross the 100 units to the drone.
  RunFrames();
  EXPECT_EQ(FindNamed("Drone Health")->GetInChildren<Text>()->text, "15");
  EXPECT_LT(Find<ResourceContainerFillBar>()->fillBarImage->fillAmount, 0.1f);
}

TEST_F(MissionExtrasTest, TheMouseSwingsTheGunRoundToAWreckThatBreaksUp) {
  const SceneObject& head = *FindNamed("Deck Gun Head");
  // The condition also does the steering: each time it is checked it pushes another mouse
  // movement, until the barrel is within two degrees of the wreck.
  ASSERT_TRUE(RunUntil([&] {
    input::Push(MouseMoveEvent{.delta = {10, 0}});
    return Angle(head.Forward(), kRight) < 2;
  }));
  FireFor(3);
  EXPECT_FALSE(FindNamed("Hulk"));
  // The whole scene is searched, so a mover added to anything else in the fixture would upset this
  // count.
  EXPECT_EQ(Count(FindAll<RigidbodyMover>()), 12);
  for (const RigidbodyMover& scrap : Alive(FindAll<RigidbodyMover>())) EXPECT_GT(scrap.Object().LocalScale().x, 1);
}

}  // namespace
}  // namespace content::space
