/*
 * Checks how a ship's power is shared out and what its parts do with it. The fixture builds ships
 * with powered engines and a power component, opens one menu on the newest ship and moves a ball
 * inside a triangle whose corners stand for engines, weapons and shields. The tests then drain
 * stores, run time forward and compare thrust, fire, shield recharge and beam strength.
 */
#include "combat/power/power_consumers.h"
#include "combat/power/power_management_menu.h"
#include "combat/projectiles/projectile.h"
#include "content/space/menus/menu_dialogs.h"
#include "content/space/modules/ship_power.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using Menu = PowerManagementMenuController;
using Subsystem = PoweredSubsystemType;

class PowerTest : public CombatTest {
 protected:
  Menu& menu = *Build([](SceneObject& root) { AddPowerMenu(AddCanvas(root, "Canvas")); }).GetInChildren<Menu>();

  // Ships are stacked 100 apart, so that several can exist in one test. The menu must be opened
  // before the ball is moved, because a closed menu ignores the movement.
  SceneObject& PoweredShip(Refs<SceneObject> fitted, Vec2 ball = {}) {
    SceneObject& ship = Ship(teams::Fleet(), kUp * (100.f * ++ships), std::move(fitted), {}, [](SceneObject& root) {
      AddPoweredEngines(root).FillFromHierarchy();
      AddShipPower(root);
    });
    RunFrames(2);
    menu.SetVehicle(ship.Get<Vehicle>());
    menu.OpenMenu();
    menu.MovePowerBallTo(ball);
    return ship;
  }
  // Draws exactly what is stored, leaving the subsystem with nothing but what flows in from then
  // on.
  static void Drain(SceneObject& ship, Subsystem type) {
    ship.Get<Power>()->DrawStoredPower(type, ship.Get<Power>()->GetStoredPower(type));
  }

  int ships = 0;
};

TEST_F(PowerTest, TheBallDealsOutPowerAndCannotLeaveItsTriangle) {
  const Power& power = *PoweredShip({}).Get<Power>();
  // The shares are those of engines, weapons and health, and always add up to 1. A point outside
  // is brought back to the triangle: (9, 9) ends on the weapons corner, and (9, -1/6) halfway
  // along the edge between weapons and shields.
  const std::pair<Vec2, Vec3> cases[] = {{{0, 0}, Vec3(1.f / 3)},
                                         {Menu::enginesApexPos, {1, 0, 0}},
                                         {{9, 9}, {0, 1, 0}},
                                         {{3, -9}, {0, 0, 1}},
                                         {{9, -1.f / 6}, {0, 0.5f, 0.5f}}};
  for (const auto& [ball, shares] : cases) {
    menu.MovePowerBallTo(ball);
    const Vec3 dealt{power.GetSubsystemTotalPower(Subsystem::Engines), power.GetSubsystemTotalPower(Subsystem::Weapons),
                     power.GetSubsystemTotalPower(Subsystem::Health)};
    // Each subsystem has a fixed part, and 550 are shared by the ball. In the centre the engines
    // get 250 + 550 / 3, about 433, and the others about 283 each.
    EXPECT_TRUE(Near(dealt, Vec3{250, 100, 100} + 550.f * shares, 0.01f));
  }
  menu.CloseMenu();
  menu.MovePowerBallVertically(1);
  // Still the height left by the last case, so the move on the closed menu had no effect.
  EXPECT_FLOAT_EQ(menu.PowerBallPosition().y, -1.f / 6);
}

TEST_F(PowerTest, MovingPowerChangesThrustFireAndRecharge) {
  struct Outcome {
    float speed, shots, shield;
  };
  const auto tryWith = [&](Vec2 ball) {
    SceneObject& ship = PoweredShip({modules::ArcRepeater(), modules::FluxShield()}, ball);
    const Tally shots(ship.GetInChildren<PoweredProjectileLauncher>()->onProjectileLaunched);
    // A weak shield and empty stores make the results depend on the power coming in rather than on
    // what the ship started with.
    ship.GetInChildren<PoweredDamageable>()->SetHealth(1);
    Drain(ship, Subsystem::Weapons);
    Drain(ship, Subsystem::Health);
    ship.Get<Engines>()->SetMovementInputs(kForward);
    TriggersOf(ship).StartTriggeringAtIndex(0);
    RunFor(2);
    return Outcome{Length(ship.Get<Body>()->Velocity()), static_cast<float>(*shots), ShieldOf(ship)};
  };
  const Outcome engines = tryWith(Menu::enginesApexPos), weapons = tryWith(Menu::weaponsApexPos),
                shields = tryWith(Menu::shieldsApexPos);
  EXPECT_GT(engines.speed, 2 * weapons.speed);
  EXPECT_GT(weapons.shots, 3 * shields.shots);
  EXPECT_GT(shields.shield, 3 * engines.shield);
}

TEST_F(PowerTest, ADestroyedShieldWaitsAndComesBackOnlyWithPowerToSpend) {
  SceneObject& ship = PoweredShip({modules::FluxShield()});
  PoweredDamageable& shield = *ship.GetInChildren<PoweredDamageable>();
  Power& power = *ship.Get<Power>();
  shield.Damage({1000});
  RunFor(3);
  EXPECT_TRUE(shield.Destroyed());

  // With no output and an empty store the shield must stay down even after the further four
  // seconds. When output returns, two frames are enough, so the waiting time had already passed.
  power.powerPlant->output = 0;
  Drain(ship, Subsystem::Health);
  RunFor(4);
  EXPECT_TRUE(shield.Destroyed());

  power.powerPlant->output = 1000;
  RunFrames(2);
  EXPECT_FALSE(shield.Destroyed());

  // Changing the starting health must not alter the health of a shield that is already up.
  shield.startingHealth = 0;
  const float health = shield.CurrentHealth();
  RunFrames(2);
  EXPECT_EQ(shield.CurrentHealth(), health);
}

TEST_F(PowerTest, ABeamDimsWithItsStorageUnlessItUsesNoPower) {
  // The ball at the shields corner leaves the weapons with no more than their fixed part.
  SceneObject& ship = PoweredShip({modules::ArcBeam()}, Menu::shieldsApexPos);
  PoweredBeamWeaponUnit& beam = *ship.GetInChildren<PoweredBeamWeaponUnit>();
  TriggersOf(ship).StartTriggeringAtIndex(0);
  RunFor(0.5);
  EXPECT_NEAR(beam.BeamLevel(), 1, 0.001f);
  Drain(ship, Subsystem::Weapons);
  RunFrames(3);
  // The beam does not go out without stored power but falls to about 0.18 of its strength. With
  // usePower off it returns to full, although the store was drained.
  EXPECT_NEAR(beam.BeamLevel(), 40.f / 220, 0.01f);
  beam.usePower = false;
  RunFrames(2);
  EXPECT_EQ(beam.BeamLevel(), 1);
}

TEST_F(PowerTest, IndependentAndUnpoweredSubsystemsIgnoreThePlant) {
  SceneObject& ship = PoweredShip({});
  Power& power = *ship.Get<Power>();
  // Entry 0 is the engines and entry 1 the weapons, as the checks below show.
  power.poweredSubsystems[0].powerConfiguration = SubsystemPowerConfiguration::Unpowered;
  power.poweredSubsystems[1].powerConfiguration = SubsystemPowerConfiguration::Independent;
  power.poweredSubsystems[1].independentPowerOutput = 500;
  auto& lamp = ship.Add<PoweredObject>();
  lamp.SetPower(power);
  lamp.powerType = Subsystem::Weapons;
  Drain(ship, Subsystem::Weapons);
  // Fails on the empty store, then succeeds once the subsystem's own output has had 1.1 seconds to
  // fill it.
  EXPECT_FALSE(lamp.DrawFullPower());
  RunFor(1.1);
  EXPECT_TRUE(lamp.DrawFullPower());
  EXPECT_NEAR(power.GetStoredPower(Subsystem::Weapons), 20, 4);

  // An unpowered subsystem grants a draw of any size and its store stays at 1000.
  EXPECT_TRUE(power.DrawStoredPower(Subsystem::Engines, 1e6f));
  EXPECT_EQ(power.GetStoredPower(Subsystem::Engines), 1000);
  EXPECT_EQ(ship.Get<VehicleEngines3D>()->maxMovementForces, Vec3(400));
}

TEST_F(PowerTest, EnginesWithoutPowerStillPayForBoost) {
  SceneObject& ship = PoweredShip({});
  auto& tank = ship.Add<ResourceContainer>();
  // Stops the tank from changing by itself, so the boost alone accounts for the loss: at -50 per
  // second, one second takes it from 100 to 50.
  tank.changeRate = 0;
  PoweredVehicleEngines3D& engines = *ship.Get<PoweredVehicleEngines3D>();
  engines.power = nullptr;
  engines.boostResourceHandlers = {{tank, -50, true}};
  engines.SetBoostInputs(kForward);
  RunFor(1);
  EXPECT_NEAR(tank.CurrentAmountFloat(), 50, 2);
}

}  // namespace

}  // namespace content::space
