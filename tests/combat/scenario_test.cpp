/*
 * Runs raid waves, a distance trigger, a sliding target and a rock field frame by frame and checks
 * how they behave. The wave tests share a fixture that loads a registered scene and picks out its
 * controller, first wave and first spawner, while the rest build their objects by hand. Time
 * advances through the Run helpers, so an expectation made straight after a call sees its
 * immediate effect. A Tally has to be made before the events it is to count.
 */
#include "combat/input/vehicle_input.h"
#include "combat/scenario/air_targets.h"
#include "combat/scenario/mass_object_spawner.h"
#include "combat/scenario/object_trigger.h"
#include "combat/scenario/waves.h"
#include "content/space/mission/forces.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "tests/combat/flying_test.h"

namespace content::space {
namespace {

class WavesTest : public FlyingTest {
 protected:
  WavesTest() {
    scenes::Register("Raid", [](Scene& scene) {
      AddCombatManagers(scene, false);
      AddRaiderWaves(scene, kZero);
    });
    scenes::Load("Raid");
    RunFrames(2);
    // Only root objects are searched, and the first controller found wins. The lines after the
    // loop need at least one wave with at least one spawner in it.
    for (SceneObject& root : Alive(scenes::Active().Roots())) {
      if (!waves) waves = root.Get<WavesController>();
    }
    wave = waves->waveControllers.front();
    spawn = wave->spawners.front().As<SpaceshipWarpSpawn>();
  }

  float WarpSpeed() const {
    return Distance(spawn->warpStart->Position(), spawn->warpEnd->Position()) / spawn->animationTime;
  }

  Ref<WavesController> waves;
  Ref<WaveController> wave;
  Ref<SpaceshipWarpSpawn> spawn;
};

TEST_F(WavesTest, AWarpCutShortReleasesAtItsOwnSpeedAndOnlyOnce) {
  const Tally arrivals(spawn->onAnimationFinished);
  spawn->Spawn();
  RunFor(0.2);
  SceneObject& ship = spawn->Vehicle()->Object();
  EXPECT_FALSE(spawn->Pilot()->VehicleInputs().front()->inputEnabled);
  spawn->FinishSpawn();
  // The warp was cut short at 0.2 s, yet the ship leaves at the average speed of the whole path,
  // not one based on the part it covered.
  EXPECT_NEAR(SpeedOf(ship), WarpSpeed(), 1);
  EXPECT_TRUE(spawn->Pilot()->VehicleInputs().front()->inputEnabled);

  RunFor(1);
  const Vec3 coasted = ship.Position();
  spawn->FinishSpawn();
  EXPECT_TRUE(Near(ship.Position(), coasted));
  EXPECT_EQ(*arrivals, 1);
}

TEST_F(WavesTest, SpawningAgainStartsTheWarpAfresh) {
  const Tally arrivals(spawn->onAnimationFinished);
  spawn->Spawn();
  RunFor(0.5);
  spawn->Spawn();
  // One second has now passed since the first Spawn but only half a second since the second, so a
  // warp that had kept its old clock would already have arrived.
  RunFor(0.5);
  EXPECT_EQ(*arrivals, 0);
  RunFor(0.5);
  EXPECT_EQ(*arrivals, 1);
  spawn->Spawn();
  EXPECT_FALSE(spawn->Finished());

  spawn->Vehicle()->Object().Destroy();
  RunFor(1);
  EXPECT_EQ(*arrivals, 1);
}

TEST_F(WavesTest, LoopingBringsTheDestroyedBack) {
  waves->waveControllers = {wave};
  waves->loopWaves = true;
  const Tally victories(waves->onWavesDestroyed);
  for (int round = 1; round <= 2; ++round) {
    waves->SpawnNextWave();
    RunFor(2.5);
    for (PilotedVehicleSpawn& member : Alive(wave->spawners)) {
      // Checked before each kill: the win must not be announced while a member of the wave is
      // left.
      EXPECT_EQ(*victories, round - 1);
      EXPECT_GT(SpeedOf(member.Vehicle()->Object()), 10);
      Wreck(member.Vehicle()->Object());
    }
    EXPECT_EQ(*victories, round);
  }
}

using ScenarioTest = FlyingTest;

TEST_F(ScenarioTest, ADistanceTriggerFiresOnceForEachVisit) {
  SceneObject& visitor = SceneObject::Create("Visitor");
  auto& trigger = SceneObject::Create("Trigger").Add<ObjectTrigger>();
  trigger.triggerObject = visitor;
  trigger.distanceTrigger = true;
  const Tally fired(trigger.onTriggered), reset(trigger.onTriggerReset);
  // 500 trips it and 0 keeps it tripped without firing again; 501 resets it, 900 changes nothing
  // and 100 fires it a second time.
  for (const float distance : {600.f, 500.f, 0.f, 501.f, 900.f, 100.f}) {
    visitor.SetPosition(kRight * distance);
    RunFrames(2);
    EXPECT_EQ(trigger.Tripped(), distance <= 500);
  }
  EXPECT_EQ(*fired, 2);
  EXPECT_EQ(*reset, 1);
}

TEST_F(ScenarioTest, ASlidingTargetTurnsAtItsLimits) {
  SceneObject& target = Build([](SceneObject& root) {
    root.Add<Body>(BodySettings{.gravity = false});
    root.Add<DynamicAirTargetController>();
  });
  for (const float side : {1.f, -1.f, 1.f}) {
    EXPECT_TRUE(RunUntil([&] { return target.Position().x * side > 250; }, 20));
    EXPECT_LT(std::abs(target.Position().x), 260);
  }
}

TEST_F(ScenarioTest, AFieldKeepsWithinItsCutoffAndOutOfItsBlockers) {
  auto& field = SceneObject::Create("Field").Add<MassObjectSpawner>();
  auto& lane = SceneObject::Create("Lane").Add<BoxSpawnBlocker>();
  lane.width = lane.height = 400;
  lane.length = 5000;
  field.prefab = Prototype("Rock", [](SceneObject&) {});
  field.spawnBlockers = {lane};
  field.maxDistMargin = 200;
  RunFrames();
  EXPECT_GT(field.Object().ChildCount(), 50);
  for (const SceneObject& rock : Alive(field.Object().Children())) {
    EXPECT_LE(Length(rock.Position()), 1000.1f);
    // The lane is 400 wide and centred on the origin, so it blocks 200 to either side.
    EXPECT_GT(std::abs(rock.Position().x), 200);
  }
}

}  // namespace

}  // namespace content::space
