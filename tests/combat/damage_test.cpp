/*
 * Follows damage from its source to the health it takes away: direct calls, shots, collisions,
 * blasts and a field around a ship. Most tests place ships from the combat fixture, run the world
 * and compare hull or shield with exact amounts. Tallies show how often a signal was raised where
 * the health alone would not tell.
 */
#include "combat/damage/area_effects.h"
#include "combat/damage/damage_receiver.h"
#include "combat/damage/damageable.h"
#include "combat/damage/module_linkers.h"
#include "combat/pooling/pool_manager.h"
#include "content/space/effects/explosions.h"
#include "engine/render/renderer.h"
#include "tests/combat/combat_test.h"

namespace content::space {
namespace {

using DamageTest = CombatTest;

TEST_F(DamageTest, AKillingBlowEndsDamageAndHealingUntilItIsRestored) {
  auto& health = SceneObject::Create("Crate").Add<Damageable>();
  const Tally damaged(health.onDamaged), destroyed(health.onDestroyed);
  health.Damage({20});
  health.Heal({50});
  // The 20 leaves 80, and healing by 50 stops at the capacity of 100.
  EXPECT_EQ(health.CurrentHealth(), 100);
  health.Damage({150});
  health.Damage({1});
  health.Heal({50});
  EXPECT_EQ(health.CurrentHealth(), 0);
  // Only the 20 counts as damage. The killing blow raises onDestroyed instead, and the later hit
  // raises nothing.
  EXPECT_EQ(*damaged, 1);
  EXPECT_EQ(*destroyed, 1);
  health.Restore();
  EXPECT_EQ(health.CurrentHealthFraction(), 1);
}

TEST_F(DamageTest, AShieldTakesTheShotsUntilItFailsAndThenRecharges) {
  SceneObject& shooter = Ship(teams::Raiders(), kBack * 100.f, {modules::Thumper()});
  SceneObject& ship = Ship(teams::Fleet(), kZero, {modules::QuickShield()});
  const MeshRenderer& bubble = *ship.GetInChildren<ShieldModuleLinker>()->energyShieldMeshRenderer;
  // Each shot takes 0.75 s: a wait before the trigger, then time for the shot to arrive.
  const auto fire = [&](int shots) {
    for (int shot = 0; shot < shots; ++shot) {
      RunFor(0.45);
      TriggersOf(shooter).TriggerOnce(0);
      RunFor(0.3);
    }
  };

  fire(1);
  EXPECT_EQ(ShieldOf(ship), 145);
  EXPECT_TRUE(bubble.IsEnabled());
  // The shooter is behind the ship, so the mark of the hit is on the rear of the bubble.
  EXPECT_TRUE(Near(bubble.GetVector("_EffectPosition0"), kBack, 0.15f));
  RunFor(1.8);
  // About 2.1 s after the shot there is no recharge yet; one second later the shield is full.
  EXPECT_EQ(ShieldOf(ship), 145) << "it pauses first";
  RunFor(1);
  EXPECT_EQ(ShieldOf(ship), 200);
  EXPECT_FALSE(bubble.IsEnabled());

  fire(4);
  EXPECT_EQ(ShieldOf(ship), 0);
  // Each shot takes 55, so the shield goes 200, 145, 90, 35, 0. The fourth shot has 20 to spare,
  // which must not reach the hull.
  EXPECT_EQ(HullOf(ship), kHull);
  fire(1);
  EXPECT_EQ(HullOf(ship), kHull - 85);

  RunFor(8);
  fire(1);
  EXPECT_EQ(ShieldOf(ship), 145);
  EXPECT_EQ(HullOf(ship), kHull - 85);
}

TEST_F(DamageTest, TheBubbleFollowsWhateverGeneratorIsMounted) {
  SceneObject& ship = Ship(teams::Fleet(), kZero, {modules::QuickShield()});
  ModuleMount& mount = *ship.GetInChildren<ModuleMount>();
  // The ray comes from behind and meets the bubble first if it is up. Otherwise it goes on to the
  // ship's own ball, so it has something to hit either way.
  const auto isUp = [] { return physics::CastRay({kBack * 50.f, kForward})->Object().Layer() == layer::kShield; };
  Damageable& first = *mount.MountedModule()->Get<Damageable>();
  EXPECT_TRUE(isUp());
  first.Destroy();
  EXPECT_FALSE(isUp());
  mount.AddModule(Instantiate(modules::HeavyShield())->Get<Module>(), true);
  EXPECT_TRUE(isUp());
  // Restored first, so that destroying it a second time is a real destruction and not a blow to a
  // dead generator.
  first.Restore();
  first.Destroy();
  EXPECT_TRUE(isUp()) << "the old generator has no say";
  mount.UnmountActiveModule();
  EXPECT_FALSE(isUp());
}

TEST_F(DamageTest, ACollisionHurtsTheHullByItsSpeed) {
  SceneObject& ship = Ship(teams::Fleet(), kZero, {modules::QuickShield()}, kForward * 80.f);
  Build([](SceneObject& rock) { rock.Add<SphereCollider>(10); }, kForward * 40.f);
  RunFor(0.5);
  // The gap is 40 - 5 - 10 = 25, closed in about 0.3 s at 80 a second. The hull pays although a
  // shield is fitted.
  EXPECT_NEAR(kHull - HullOf(ship), 80 * HullDesign().collisionDamage, 0.1f);
}

TEST_F(DamageTest, ABlastFadesWithDistanceAndForgetsItsVictimsWhenItIsReused) {
  SceneObject& close = Ship(teams::Fleet(), kRight * 10.f);
  SceneObject& distant = Ship(teams::Fleet(), kLeft * 35.f);
  for (const Vec3& place : {kZero, kUp * 500.f}) {
    PoolManager::Instance()->Get(WarheadBlast("Test", 100, 40), place, kNoRotation);
    RunFor(3.1);
    // The second blast goes off 500 away, so the totals must stay at 100 and 50. A reused blast
    // that remembered its victims would hurt them again.
    EXPECT_NEAR(kHull - HullOf(close), 100, 0.1f);
    EXPECT_NEAR(kHull - HullOf(distant), 50, 0.1f);
  }
}

TEST_F(DamageTest, AFieldSparesItsOwnShipAndAScannerSeesOthersComeAndGo) {
  SceneObject& carrier = Ship(teams::Fleet(), kZero);
  SceneObject& passer = Ship(teams::Raiders(), {-60, 15, 0}, {}, kRight * 60.f);
  SceneObject& field = Build([&](SceneObject& root) {
    root.Add<SphereCollider>(20).SetTrigger();
    auto& area = root.Add<HealthModifierAreaBased>();
    area.FillFromHierarchy();
    area.SetRootTransform(carrier);
    // The scanner shares the collider that the area has just found, so this has to follow
    // FillFromHierarchy.
    root.Add<DamageReceiverScanner>().scannerTriggerCollider = area.scannerTriggerCollider;
  });
  DamageReceiverScanner& scanner = *field.Get<DamageReceiverScanner>();
  const Tally came(scanner.onDamageReceiverDetected), went(scanner.onDamageReceiverUndetected);
  RunFor(2);
  EXPECT_EQ(HullOf(carrier), kHull);
  // The passer touches the field while its x is between -20 and 20, about 0.67 s, and is at x = 60
  // when the run ends.
  EXPECT_EQ(HullOf(passer), kHull - 100);
  // The carrier is detected too, though it is spared, and it does not leave. Hence two arrivals
  // and one departure.
  EXPECT_EQ(*came, 2);
  EXPECT_EQ(*went, 1);
}

}  // namespace
}  // namespace content::space
