/*
 * Fires weapons from trigger to impact and checks timing, damage, cost, and what happens when
 * something is destroyed on the way. The first tests look at triggers alone, by the times and
 * order of their actions. The others use Engage to set up a shooter and a target, pull a trigger
 * for a given time, and compare the hull lost and the supply used. Where one test goes through
 * several weapons, the ships are destroyed between rounds so that each starts from the same setup.
 */
#include "combat/damage/damageable.h"
#include "combat/projectiles/detonator.h"
#include "combat/projectiles/missile.h"
#include "combat/units/beam_weapon_unit.h"
#include "combat/units/projectile_weapon_unit.h"
#include "combat/weapons/aim_controller.h"
#include "combat/weapons/gun_weapon.h"
#include "combat/weapons/missile_weapon.h"
#include "combat/weapons/turret.h"
#include "content/space/modules/module_kit.h"
#include "engine/scene/find.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using Mode = Triggerable::TriggerMode;

using TriggersTest = CombatTest;

TEST_F(TriggersTest, EachModeKeepsItsTiming) {
  struct Case {
    Mode mode;
    bool repeatBurst;
    double heldFor;
    std::vector<float> actionTimes;
  };
  // Releasing early does not cut a burst short. In the repeating case the next burst starts at 0.4
  // + 0.2 + 0.5 = 1.1 s, just before the release at 1.2 s, and still runs on to 1.5 s. A trigger
  // released at once still acts one time.
  const Case cases[] = {
      {Mode::Single, false, 1, {0}},
      {Mode::Automatic, false, 0.7, {0, 0.2f, 0.4f, 0.6f}},
      {Mode::Automatic, false, 0, {0}},
      {Mode::Burst, false, 0, {0, 0.2f, 0.4f}},
      {Mode::Burst, false, 2, {0, 0.2f, 0.4f}},
      {Mode::Burst, true, 1.2, {0, 0.2f, 0.4f, 1.1f, 1.3f, 1.5f}},
      {Mode::OnOff, false, 1, {}},
  };
  for (const Case& test : cases) {
    auto& trigger = SceneObject::Create("Trigger").Add<Triggerable>();
    trigger.triggerMode = test.mode;
    trigger.repeatBurst = test.repeatBurst;
    // Both intervals are a hair under 0.2 and 0.5 s, so that an action due on a frame is not put
    // off to the next one by rounding.
    trigger.actionInterval = 0.199f;
    trigger.burstInterval = 0.499f;
    std::vector<float> times;
    // The start time is captured by value when the listener is added, so the recorded times are
    // relative to this case and not to the test.
    trigger.onAction.Listen(trigger, [&times, start = clocks::Now()] { times.push_back(clocks::Now() - start); });
    trigger.StartTriggering();
    RunFor(test.heldFor);
    trigger.StopTriggering();
    // Two more seconds of running would bring to light any action that comes after the trigger
    // should have stopped.
    RunFor(2);
    EXPECT_THAT(times, testing::Pointwise(testing::FloatNear(0.005f), test.actionTimes)) << "case " << &test - cases;
  }
}

TEST_F(TriggersTest, ASequentialTriggerFiresItsGunsInTurn) {
  SceneObject& ship =
      Ship(teams::Fleet(), kZero, {modules::PulseCannon(), modules::SeekerRack(), modules::RaiderBlaster()});
  std::string order;
  for (Triggerable& trigger : Alive(ship.GetAllInChildren<Triggerable>())) {
    trigger.onAction.Listen(trigger, [&] { order += trigger.Object().name.front(); });
  }
  // Replaces the whole list, so this entry alone decides how trigger 0 fires. The seeker rack is
  // not on that trigger, which is why no S appears in the order.
  TriggersOf(ship).triggers = {{.triggerIndex = 0}};
  TriggersOf(ship).StartTriggeringAtIndex(0);
  RunFor(1.15);
  EXPECT_EQ(order, "PRPR");
}

TEST_F(TriggersTest, NoChangeOfGroupsOrModulesLeavesABeamBurning) {
  const std::function<void(SceneObject&)> changes[] = {
      [](SceneObject& ship) { TriggersOf(ship).SetSelectedTriggerGroup(1); },
      [](SceneObject& ship) { TriggersOf(ship).RemoveTriggerGroup(0); },
      [](SceneObject& ship) { TriggersOf(ship).SetTriggerValue(0, 0, 3); },
      [](SceneObject& ship) { ship.GetInChildren<ModuleMount>()->MountModule(0); },
  };
  for (const auto& change : changes) {
    // The position in the list sets the height, so the ships of successive rounds are 30 units
    // apart.
    SceneObject& ship = Ship(teams::Fleet(), kUp * (30.f * float(&change - changes)), {modules::CuttingBeam()});
    const BeamWeaponUnit& beam = *ship.GetInChildren<BeamWeaponUnit>();
    // The second group gives the first change something to switch to.
    TriggersOf(ship).AddTriggerGroup();
    TriggersOf(ship).StartTriggeringAtIndex(0);
    RunFor(0.3);
    // Without this check a beam that never lit would pass as one that was put out.
    ASSERT_EQ(beam.State(), BeamState::Sustaining);
    change(ship);
    RunFor(0.4);
    EXPECT_EQ(beam.State(), BeamState::Off) << "change " << &change - changes;
  }
}

class WeaponsTest : public CombatTest {
 protected:
  // A fleet ship at the origin whose guns lead a raider that crosses ahead of it.
  void Engage(SceneObject& weapon, Vec3 targetPosition = {-10, 0, 300}, Vec3 targetVelocity = {25, 0, 0}) {
    shooter = Ship(teams::Fleet(), kZero, {weapon});
    target = Ship(teams::Raiders(), targetPosition, {}, targetVelocity);
    shooter->AddConfigured<AimController>([](AimController& aiming) {
      aiming.FillFromHierarchy();
      aiming.aimAssistAngle = 30;
    });
    // The target has to be tracked, selected and aimed at before a shot can lead it, which takes a
    // few frames.
    RunFrames(3);
  }
  float DamageDealt() const { return kHull - HullOf(*target); }
  // Reads the first container found on the ship, so it is meant for a shooter fitted with a single
  // weapon that draws on one.
  float SupplyUsed() const {
    const ResourceContainer& supply = *shooter->GetInChildren<ResourceContainer>();
    return supply.capacity - supply.CurrentAmountFloat();
  }
  // With zero seconds this is a quick tap. In these tests trigger 0 fires guns and trigger 1
  // missiles.
  void HoldTrigger(double seconds, int trigger = 0) {
    TriggersOf(*shooter).StartTriggeringAtIndex(trigger);
    RunFor(seconds);
    TriggersOf(*shooter).StopTriggeringAtIndex(trigger);
  }
  bool AwaitLock() {
    return RunUntil([&] { return shooter->GetInChildren<TargetLocker>()->State() == LockState::Locked; }, 3);
  }

  Ref<SceneObject> shooter, target;
};

TEST_F(WeaponsTest, EveryGunHitsAMovingTargetAndPaysForIt) {
  struct Case {
    SceneObject& gun;
    float damage, cost;
  };
  // Guns are given as shots times the value per shot: four pulses of 12 make 48. The cutting beam
  // is charged by the second for the 0.55 s that the trigger is held, while the lance costs a flat
  // 25 however long it burns.
  const Case cases[] = {
      {modules::PulseCannon(), 4 * 12, 4 * 4},
      {modules::IonBurster(), 3 * 14, 3 * 7},
      {modules::Thumper(), 85, 1},
      {modules::CuttingBeam(), 0.55f * 90, 0.55f * 45},
      {modules::PulseLance(), 0.4f * 170, 25},
  };
  for (const Case& test : cases) {
    Engage(test.gun);
    // Stops the supply from refilling, which would hide part of the cost during the wait.
    shooter->GetInChildren<ResourceContainer>()->changeRate = 0;
    HoldTrigger(0.55);
    // Gives shots still in flight time to arrive before the damage is read.
    RunFor(1);
    EXPECT_NEAR(DamageDealt(), test.damage, test.damage * 0.06f) << test.gun.name;
    EXPECT_NEAR(SupplyUsed(), test.cost, test.cost * 0.06f) << test.gun.name;
    EXPECT_EQ(HullOf(*shooter), kHull) << test.gun.name;
    shooter->Destroy();
    target->Destroy();
    RunFrames();
  }
}

TEST_F(WeaponsTest, AHitScanPassesThroughItsOwnShipAndStrikesAtOnce) {
  Engage(modules::PulseCannon(), {-10, 0, 300});
  // The rifle sits 8 units behind the ship's centre, so its line to the target runs through the
  // ship's own hull.
  auto& rifle = shooter->AddChild("Rifle", kBack * 8.f).Add<HitScanWeaponUnit>();
  rifle.FillFromHierarchy();
  rifle.Aim(target->Position());
  rifle.HitScan();
  // No frame is run after the shot, so the damage must have been dealt within the call.
  EXPECT_EQ(DamageDealt(), 100);
  EXPECT_EQ(HullOf(*shooter), kHull);
}

TEST_F(WeaponsTest, AnEmptyMagazineStopsTheGunUntilItHasReloaded) {
  Engage(modules::Thumper());
  const Tally shots(shooter->GetInChildren<ProjectileWeaponUnit>()->onProjectileLaunched);
  // Leaves two rounds in the magazine.
  shooter->GetInChildren<ResourceContainer>()->AddRemove(-8);
  TriggersOf(*shooter).StartTriggeringAtIndex(0);
  RunFor(3.5);
  EXPECT_EQ(*shots, 2);
  RunFor(1);
  EXPECT_EQ(*shots, 3);
  // Only the third shot is missing, so the reload filled the magazine completely and did not just
  // add a round.
  EXPECT_EQ(SupplyUsed(), 1);
}

TEST_F(WeaponsTest, ABeamFadesOutFromTheLevelThatItHadReached) {
  Engage(modules::CuttingBeam());
  const BeamWeaponUnit& beam = *shooter->GetInChildren<BeamWeaponUnit>();
  HoldTrigger(0.1);
  const float level = beam.BeamLevel();
  EXPECT_NEAR(level, 0.55f, 0.02f);
  const float released = clocks::Now();
  ASSERT_TRUE(RunUntil([&] { return beam.State() == BeamState::Off; }));
  // The fade is shortened in proportion: from a level of 0.55 it takes 55 percent of the full
  // fade-out time.
  EXPECT_NEAR(clocks::Now() - released, level * beam.beamFadeOutTime, 0.04f);
}

TEST_F(WeaponsTest, LockedMissilesRunDownAFastTargetAgainAndAgain) {
  Engage(modules::SeekerRack(), {-150, 40, 600}, {110, 0, 0});
  // The third is one that has flown before.
  for (int salvo = 1; salvo <= 3; ++salvo) {
    // At 110 units a second the target is soon far off, so it is put back to give each salvo the
    // same start.
    target->SetPosition({-150, 40, 600});
    ASSERT_TRUE(AwaitLock());
    const float before = DamageDealt();
    HoldTrigger(0, 1);
    ASSERT_TRUE(RunUntil([&] { return DamageDealt() > before; }, 5)) << salvo;
    // The wait shows that one missile does its damage once, and it lets the missile finish before
    // the next salvo.
    RunFor(2.2);
    EXPECT_NEAR(DamageDealt() - before, 120, 1) << salvo;
  }
  EXPECT_EQ(SupplyUsed(), 3);
}

TEST_F(WeaponsTest, AMissileWithoutALockFliesStraightAndBlowsItselfUp) {
  // The target is directly behind the ship, out of the locker's view.
  Engage(modules::SeekerRack(), kBack * 300.f, kZero);
  HoldTrigger(0, 1);
  const Missile& missile = *Find<Missile>();
  RunFor(3.9);
  EXPECT_EQ(missile.detonator->State(), DetonationState::Reset);
  // The shooter is at the origin, so the missile's position is also the direction in which it has
  // flown.
  EXPECT_LT(Angle(missile.Position(), kForward), 1);
  // The checks at 3.9 and 4.1 s enclose the moment at which the missile gives up.
  RunFor(0.2);
  EXPECT_EQ(missile.detonator->State(), DetonationState::Detonating);
}

TEST_F(WeaponsTest, ShotsOutliveTheirOwnerAndTheirTarget) {
  for (SceneObject* weapon : {&modules::SwarmPod(), &modules::Autocannon(), &modules::CuttingBeam(),
                              &modules::TwinTurret(), &modules::MissileBattery()}) {
    for (const bool ownerFirst : {true, false}) {
      Engage(*weapon, {0, 0, 450});
      RunFor(1.3);
      // Both triggers are pulled so that the same loop serves guns and missiles.
      for (const int trigger : {0, 1}) TriggersOf(*shooter).StartTriggeringAtIndex(trigger);
      RunFor(0.3);
      (ownerFirst ? shooter : target)->Destroy();
      RunFor(1);
      (ownerFirst ? target : shooter)->Destroy();
    }
  }
  // Long enough for the last shots to run out. The search covers active objects only, so
  // projectiles that are back in a pool do not count.
  RunFor(12);
  EXPECT_FALSE(Find<Projectile>());
}

TEST_F(WeaponsTest, ADetonatorGoesOffOnceUntilItIsEnabledAgain) {
  auto& detonator = SceneObject::Create("Charge").Add<Detonator>();
  const Tally blasts(detonator.onDetonating);
  // Detonates again from inside its own event. The state must change before the event is raised,
  // or this would call itself without end.
  detonator.onDetonating.Listen(detonator, [&] { detonator.Detonate(); });
  detonator.Detonate();
  EXPECT_EQ(*blasts, 1);
  // Switching the object on is what arms the detonator again, and the second blast must again be
  // counted only once.
  detonator.Object().SetActive(true);
  detonator.Detonate();
  EXPECT_EQ(*blasts, 2);
}

TEST_F(WeaponsTest, TurretsLeadAnEnemyAndSpareAFriend) {
  for (SceneObject* turret : {&modules::TwinTurret(), &modules::BeamTurret(), &modules::MissileBattery()}) {
    // The friend is close by and nearer than the target, so a turret that chose by distance alone
    // would turn on it.
    SceneObject& companion = Ship(teams::Fleet(), {0, 0, 100});
    Engage(*turret, {-200, 120, -300}, {80, 0, 0});
    RunFor(2.5);
    const Turret& sights = *shooter->GetInChildren<Turret>();
    if (turret == &modules::TwinTurret()) {
      const SceneObject& head = sights.weapon->Object();
      // The target crosses at 80 units a second, so a gun that leads it must point visibly away
      // from where it is now.
      EXPECT_GT(Angle(head.Forward(), target->Position() - head.Position()), 5) << "it points well ahead of the target";
    }
    RunFor(4);
    EXPECT_GT(DamageDealt(), 60) << turret->name;
    EXPECT_EQ(HullOf(companion), kHull) << turret->name;
    for (SceneObject& ship : Alive(Refs<SceneObject>{companion, shooter, target})) ship.Destroy();
    RunFrames();
  }
}

TEST_F(WeaponsTest, ATurretThatIsShotOffFallsSilent) {
  Engage(modules::BeamTurret(), {0, 50, 200}, kZero);
  ASSERT_TRUE(RunUntil([&] { return DamageDealt() > 0; }));
  shooter->GetInChildren<Turret>()->Get<Damageable>()->Damage({1000});
  // Read after the turret is destroyed, so that whatever it dealt up to that moment is included
  // and any later damage shows up.
  const float dealt = DamageDealt();
  RunFor(3);
  EXPECT_EQ(DamageDealt(), dealt);
  // The loss of the turret must not cost the ship any hull.
  EXPECT_EQ(HullOf(*shooter), kHull);
}

TEST_F(WeaponsTest, SustainedFireCreatesNothingOnceThePoolsAreWarm) {
  Engage(modules::RaiderBlaster(), kForward * 400.f, kZero);
  TriggersOf(*shooter).StartTriggeringAtIndex(0);
  // The warm-up lets the pools grow to the number of shots that are in use at one time.
  RunFor(3);
  const int objects = world.ObjectCount();
  // Pooled projectiles are switched off while they wait, so the inactive ones have to be included.
  const Refs<Projectile> shots = FindAll<Projectile>(Search::WithInactive);
  RunFor(6);
  // Shows that the gun kept hitting; a silent one would create nothing either.
  EXPECT_GT(DamageDealt(), 150);
  EXPECT_EQ(world.ObjectCount(), objects);
  // Compares the objects themselves, so a projectile that was destroyed and replaced by a new one
  // would be noticed even though the count stayed the same.
  EXPECT_TRUE(FindAll<Projectile>(Search::WithInactive) == shots);
}

}  // namespace
}  // namespace content::space
