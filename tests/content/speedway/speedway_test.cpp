/*
 * Loads the whole speedway scene and lets its own cars play out a race, a towing job and a chase.
 * The fixture installs the content before it loads the scene, and the tests then find their cars
 * by type or name. Most outcomes are awaited with a time limit, so a car that gets stuck fails the
 * test instead of hanging it.
 */
#include "content/install.h"
#include "content/speedway/circuit.h"
#include "driving/ai/drift_ai_control.h"
#include "driving/ai/pursuit_ai_control.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"
#include "engine/scene/find.h"
#include "tests/driving/scripted_driver.h"
#include "tests/support/world_test.h"

namespace content {
namespace {

class SpeedwayTest : public WorldTest {
 protected:
  SpeedwayTest() {
    Install();
    scenes::Load("Speedway");
    RunFrames(2);
  }
};

TEST_F(SpeedwayTest, EveryDriverFinishesUnaidedAndTheDriftersDrift) {
  struct Entry {
    Ref<PositioningAIControl> driver;
    float finish;
    float sidewaysTime = 0;
  };
  std::vector<Entry> field;
  for (const auto& driver : FindAll<PositioningAIControl>()) {
    // Three laps are counted from the driver's own progress at this moment, so a place on the grid
    // gives no advantage.
    field.push_back({driver, driver->ProgressDistance + 3 * driver->AIPath->Length});
    // A reset at any time during the race fails the test, which is what makes the finish unaided.
    driver->Get<CarController>()->ResetVehicleAction.ListenUnowned(
        [driver] { ADD_FAILURE() << driver->Object().name << " was reset"; });
  }
  ASSERT_EQ(field.size(), 7);

  // This is a measurement as well as a condition: it adds a frame's time to each car that is
  // sliding. It must therefore visit the whole field and not return at the first car still racing.
  const auto allHome = [&] {
    bool home = true;
    for (Entry& entry : field) {
      const CarController& car = *entry.driver->Get<CarController>();
      if (car.CurrentSpeed > 10 && std::abs(car.VelocityAngle) > 15) entry.sidewaysTime += kFrame;
      home &= entry.driver->Finished() || entry.driver->ProgressDistance >= entry.finish;
    }
    return home;
  };
  EXPECT_TRUE(RunUntil(allHome, 150));
  for (const Entry& entry : field) {
    if (entry.driver.As<DriftAIControl>()) {
      EXPECT_GT(entry.sidewaysTime, 5) << entry.driver->Object().name;
    }
  }
  // The race alone must not have set off the patrol car.
  EXPECT_FALSE(Find<PursuitAIControl>()->InPursuit);
}

TEST_F(SpeedwayTest, TheTruckWaitsUnderItsTrailerAndTowsItAway) {
  CarController& truck = *FindNamed("CarTruck")->Get<CarController>();
  const SceneObject& trailer = *FindNamed("Trailer");
  RunFor(1);
  const Vec3 parked = trailer.Position();
  truck.TryConnectDisconnectTrailer();
  auto& driver = truck.Object().Add<ScriptedDriver>();
  driver.controls.throttle = 1;
  // The scripted driver takes over the controls. A trailer that was not coupled would stay near
  // where it was parked.
  truck.CarControl = driver;
  RunFor(5);
  EXPECT_GT(Distance(trailer.Position(), parked), 20);
}

TEST_F(SpeedwayTest, ThePatrolCarRunsDownAPlayerWhoStraysOntoTheIce) {
  const PursuitAIControl& patrol = *Find<PursuitAIControl>();
  const CarController& player = *patrol.TargetRB->Get<CarController>();
  // The patrol car already has this car as its target, so moving it onto the ice is all that it
  // takes to start the chase.
  player.Object().SetPosition(speedway::kIceRink + Vec3(0, 0.1f, 10));
  RunFor(0.5);
  EXPECT_EQ(player.Wheels[0]->CurrentGroundConfig()->Caption, "Ice");
  EXPECT_TRUE(RunUntil([&] { return Distance(patrol.Position(), player.Position()) < 5; }, 15));
}

}  // namespace
}  // namespace content
