/*
 * Flies, lands, leaves and walks, using the control scripts that a player would have. The fixture
 * launches one fighter, and a test attaches a script to it or uses the components the ship already
 * carries. Input is pushed or set directly, time is run forward, and the result is read from
 * steering values, positions, tanks or the lists of enterable vehicles.
 */
#include "combat/boarding/ship_lander.h"
#include "combat/boarding/vehicle_enter_exit_manager.h"
#include "combat/flight/fighter_controls.h"
#include "combat/flight/touch_flight_controls.h"
#include "combat/resources/resource_container.h"
#include "combat/walking/first_person_character.h"
#include "content/space/mission/player_pilot.h"
#include "content/space/ships/flight_sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "tests/combat/flying_test.h"

namespace content::space {
namespace {

class PilotingTest : public FlyingTest {
 protected:
  // The ship and its engines are members, so they exist before this body defines the axes.
  PilotingTest() { DefineFlightAxes(); }

  template <class Script>
  Script& Controls() {
    auto& script = SceneObject::Create("Controls").Add<Script>();
    script.SetVehicle(ship.Get<Vehicle>());
    return script;
  }

  // The result holds pitch, yaw and roll as they stand one frame after the movement. The reticle
  // keeps its place between calls, so the order of the calls matters.
  Vec3 SteeringAfterMouse(Vec2 pixels) {
    input::Push(MouseMoveEvent{{}, pixels});
    RunFrames();
    return engines.SteeringInputs();
  }

  SceneObject& ship = Launch(ships::BuildSpareFighter);
  VehicleEngines3D& engines = *ship.Get<VehicleEngines3D>();
};

TEST_F(PilotingTest, TheMouseSteersByItsReticleOrByItsMovement) {
  auto& controls = Controls<PlayerSpaceVehicleFlightControls>();
  controls.reticleMovementSpeed = 1;
  controls.mouseDeadRadius = 0.1f;
  // 70 pixels stay inside the dead radius, while 5000 are stopped at the rim and give full pitch.
  // The next movement brings the reticle back to mid-height and 207 to the right; a yaw of one
  // half fits a linear scale from a dead edge at 72 to the rim at 342: (207 - 72) / (342 - 72).
  EXPECT_TRUE(Near(SteeringAfterMouse({0, 70}), kZero));
  EXPECT_TRUE(Near(SteeringAfterMouse({0, 5000}), {-1, 0, 0}));
  // The reticle stopped at the rim, 342 pixels up.
  EXPECT_TRUE(Near(SteeringAfterMouse({207, -342}), {0, 0.5f, 0}));
  controls.linkYawAndRoll = true;
  EXPECT_TRUE(Near(SteeringAfterMouse({}), {0, 0.5f, -0.5f}));

  controls.mouseSteeringType = MouseSteeringType::DeltaPosition;
  // In this mode the movement itself steers, so without a new one the steering returns to zero at
  // once.
  EXPECT_TRUE(Near(SteeringAfterMouse({0, -10}), {0.75f, 0, 0}));
  EXPECT_TRUE(Near(SteeringAfterMouse({}), kZero));
}

TEST_F(PilotingTest, AutoRollLevelsTheWingsFromEitherSide) {
  Controls<PlayerSpaceVehicleFlightControls>().autoRollEnabled = true;
  // Banks to both sides, because a roll with the wrong sign could pass on one of them.
  for (const float bank : {70.f, -70.f}) {
    ship.SetAngles({0, 40, bank});
    RunFor(6);
    EXPECT_LT(Angle(ship.Up(), kUp), 3) << bank;
  }
}

TEST_F(PilotingTest, TheBoostTankRefillsUnderTheTouchControls) {
  auto& controls = Controls<MobileSpacefighterControls>();
  const ResourceContainerBase& tank = *engines.boostResourceHandlers.front().resourceContainer;
  controls.SetForwardBoost(1);
  // Asserted, since a tank that never emptied would pass the check for being full without any
  // refill.
  ASSERT_TRUE(RunUntil([&] { return tank.IsEmpty(); }));
  controls.SetForwardBoost(0);
  EXPECT_TRUE(RunUntil([&] { return tank.IsFull(); }));
}

TEST_F(PilotingTest, AShipLandsSquareOnASlopeAndOnlyThenLetsItsPilotOut) {
  SceneObject& slope = Build([](SceneObject& root) { root.Add<BoxCollider>(Vec3{200, 2, 200}); }, {0, -100, 0});
  slope.SetLayer(layer::kLandingPad);
  slope.SetAngles({0, 0, 20});
  VehicleEnterExitManager& hatch = *ship.Get<VehicleEnterExitManager>();
  hatch.SetChild(Launch(ships::BuildSpareFighter, {500, 0, 0}).Get<VehicleEnterExitManager>());
  ShipLander& lander = *ship.Get<ShipLander>();
  // From its starting height the ship is too far above the pad; it is moved down to -60 before
  // Land.
  EXPECT_FALSE(lander.CheckCanLand());

  ship.SetPosition({0, -60, 0});
  lander.Land();
  RunFor(1);
  // Comes while the landing is still under way and must be ignored. The pilot can get out only
  // once the ship is down.
  lander.Launch();
  EXPECT_FALSE(hatch.CanExitToChild());
  RunFor(2.1);
  EXPECT_TRUE(hatch.CanExitToChild());
  EXPECT_TRUE(Near(ship.Up(), slope.Up()));

  const Vec3 parked = ship.Position();
  lander.Launch();
  RunFor(2.1);
  // The ship rises along the slope's normal, not straight up, by the difference between the two
  // heights.
  EXPECT_TRUE(Near(ship.Position(), parked + slope.Up() * (lander.launchHeight - lander.landedHeight), 0.01f));
}

TEST_F(PilotingTest, AVehicleThatVanishesCanNoLongerBeEntered) {
  VehicleEnterExitManager& hatch = *ship.Get<VehicleEnterExitManager>();
  SceneObject& carrier = Launch(ships::BuildCarrier, {0, 0, 900});
  hatch.AddEnterableVehicle(Launch(ships::BuildSpareFighter, {500, 0, 0}).Get<VehicleEnterExitManager>());
  hatch.AddEnterableVehicle(carrier.Get<VehicleEnterExitManager>());
  // Two vehicles were offered but one was accepted. The list is empty once the carrier is wrecked,
  // so that one was the carrier.
  EXPECT_EQ(Count(hatch.EnterableVehicles()), 1);
  Wreck(carrier);
  RunFrames();
  EXPECT_THAT(hatch.EnterableVehicles(), testing::IsEmpty());
}

TEST_F(PilotingTest, APilotWalksAtFullSpeedPushesCratesAndMakesDoWithOneFootstep) {
  // The floor is 2 thick and centred at 99, so its top lies at 100.
  Build([](SceneObject& root) { root.Add<BoxCollider>(Vec3{200, 2, 200}); }, {0, 99, 0});
  SceneObject& crate = Build([](SceneObject& root) { root.Add<BoxCollider>(); }, {0, 100.5f, 8});
  crate.Add<Body>();
  SceneObject& walker = Build(
      [](SceneObject& root) {
        root.Add<CharacterController>();
        root.Add<SoundSource>();
        root.Add<FirstPersonCharacterController>().footstepSounds = {flight_sounds::Footsteps().front()};
      },
      {0, 101.1f, 0});
  // An input of 0.1 must already give full speed, 5 units in the first second. It is set once and
  // stays in force, which carries the walker on into the crate at 8.
  walker.Get<FirstPersonCharacterController>()->SetMovementInputs(0, 0, 0.1f);
  RunFor(1);
  EXPECT_NEAR(walker.Position().z, 5, 0.2f);
  EXPECT_THAT(audio::PlayedClips(), testing::Contains("Deck Step 1"));
  RunFor(2);
  EXPECT_GT(Distance(crate.Position(), {0, 100.5f, 8}), 2);
}

}  // namespace

}  // namespace content::space
