/*
 * Checks the player's rules for weapons, looking, spawning and health by calling the character as
 * the controls would. Animations and reloads take time, so the tests start an action, let a set
 * time pass, and then ask whether the hands are free, which slot is equipped or how many rounds
 * are left.
 */
#include "app/settings/global_settings.h"
#include "engine/core/preferences.h"
#include "player/character/character_health.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

using CharacterTest = PlayerTest;

TEST_F(CharacterTest, ASlotThatDoesNotExistChangesNothing) {
  // These are the nearest indices outside the valid range, one on either side.
  for (const int index : {-1, slot::kCount}) {
    player->OnTryInventoryNext(index);
    player->GetInventory()->Equip(index);
    EXPECT_FALSE(player->IsHolstered()) << index;
    EXPECT_EQ(Slot(), slot::kSpawner) << index;
  }
  Equip(slot::kCount - 1);
  // The neighbours wrap around: after the last slot comes 0, and before 0 comes the last.
  EXPECT_EQ(player->GetInventory()->GetNextIndex(), 0);
  Equip(0);
  EXPECT_EQ(player->GetInventory()->GetLastIndex(), slot::kCount - 1);
}

TEST_F(CharacterTest, NoActionThatIsCutShortBlocksTheHands) {
  Equip(kCarbine);
  const std::function<void()> actions[] = {
      [&] { player->PlayReloadAnimation(); },       [&] { player->OnTryInspect(kPerformed); },
      [&] { player->OnTryMelee(kPerformed); },      [&] { player->OnTryThrowGrenade(kPerformed); },
      [&] { player->OnTryInventoryNext(kPistol); },
  };
  for (const auto& act : actions) {
    act();
    RunFor(0.12);
    // The action must still be running when it is cut short, or the rest of the round would prove
    // nothing.
    ASSERT_FALSE(player->CanChangeWeapon());
    player->Object().SetActive(false);
    player->Object().SetActive(true);
    RunFor(0.5);
    EXPECT_TRUE(player->CanChangeWeapon());
    EXPECT_FALSE(player->IsHolstered() || player->knife->IsActive());
  }

  // A reload asked for in the middle of a switch must neither stop the switch nor leave the hands
  // blocked.
  player->OnTryInventoryNext(slot::kBazooka);
  player->PlayReloadAnimation();
  RunFor(0.5);
  EXPECT_EQ(Slot(), slot::kBazooka);
  EXPECT_TRUE(player->CanChangeWeapon());
}

TEST_F(CharacterTest, TheLatestAcceptedSwitchWins) {
  player->OnTryInventoryNext(kPistol);
  // This comes while the first switch is still under way, so it is refused and the pistol stays
  // the choice.
  player->OnTryInventoryNext(kCarbine);
  RunFor(1);
  EXPECT_EQ(Slot(), kPistol);

  player->OnTryInventoryNext(kCarbine);
  // Asks again at the first moment that a change is allowed, when the new request has to replace
  // the last.
  RunUntil([&] { return player->CanChangeWeapon(); });
  player->OnTryInventoryNext(kShotgun);
  RunFor(1);
  EXPECT_EQ(Slot(), kShotgun);
}

TEST_F(CharacterTest, AnEmptyWeaponWhoseReloadWasCutShortStillReloads) {
  Equip(kPistol);
  player->FillAmmunition(-50);
  EXPECT_EQ(Rounds(), 0);
  // Switching away cuts off the reload of the empty pistol. The test asks for none afterwards, so
  // it has to start by itself once the pistol is back.
  Equip(kCarbine);
  Equip(kPistol);
  EXPECT_TRUE(RunUntil([&] { return player->EquippedWeapon()->IsFull(); }, 3));
}

TEST_F(CharacterTest, TheRateOfFireHoldsInSlowMotionAndForASemiAutomatic) {
  clocks::SetScale(0.1f);
  clocks::SetStepDelta(0.002f);
  for (const int index : {kPistol, kCarbine}) {
    Equip(index);
    const int before = Rounds();
    player->OnTryFire(FireButtonPressedState::Begin);
    for (int frame = 0; frame < 120; ++frame) {
      player->OnTryFire(FireButtonPressedState::Press);
      RunFrames();
    }
    player->OnTryFire(FireButtonPressedState::Cancel);
    // The 120 frames count as two seconds, plus one shot for the press itself. At 600 rounds a
    // minute that would allow 21 shots and demand at least 16.8.
    const float mostShots = 2 * player->EquippedWeapon()->GetRateOfFire() / 60 + 1;
    EXPECT_THAT(before - Rounds(), testing::AllOf(testing::Le(mostShots), testing::Ge(mostShots * 0.8f))) << index;
  }
}

TEST_F(CharacterTest, LookSensitivityIsCapped) {
  // The look of 10 is multiplied by the setting, which counts for at most 0.2.
  for (const auto& [setting, expected] : {std::pair{0.1f, 1.f}, {0.2f, 2.f}, {1.f, 2.f}}) {
    GlobalSettings::SetLookSensitivity(setting);
    player->OnLook({10, 0});
    EXPECT_FLOAT_EQ(player->GetInputLook().x, expected);
  }
}

TEST_F(CharacterTest, EachLaunchUsesTheNextSpawnPoint) {
  SceneObject& points = SceneObject::Create("spawnPoints");
  for (const float x : {1.f, 2.f, 3.f}) points.AddChild("Point", kRight * x);
  // The points are used in turn: the fifth launch gives (5 - 1) % 3 = 1, the second point, at x =
  // 2.
  for (const auto& [opens, x] : {std::pair{1, 1.f}, {3, 3.f}, {5, 2.f}, {0, 2.f}}) {
    preferences::SetInt("Opens", opens);
    player->MoveToSpawnPoint();
    EXPECT_EQ(player->Position().x, x) << opens;
  }
}

TEST_F(CharacterTest, DamageIsRoundedToTenthsAndIgnoredWhileImmortal) {
  CharacterHealth& health = **CharacterHealth::instance;
  // A half tenth goes to the even neighbour: 0.75 costs 0.8 but 0.25 only 0.2, while 0.04 costs
  // nothing.
  for (const auto& [damage, left] : {std::pair{0.75f, 99.2f}, {0.25f, 99.8f}, {0.04f, 100.f}}) {
    health.SetHp(100);
    health.TakeDamage(damage);
    EXPECT_FLOAT_EQ(health.Health(), left);
  }
  health.immortal = true;
  // Immortality wears off by itself after about two seconds, so damage is tried at 1.9 and again
  // at 2.1.
  RunFor(1.9);
  health.TakeDamage(500);
  EXPECT_EQ(health.Health(), 100);
  RunFor(0.2);
  health.TakeDamage(500);
  EXPECT_FALSE(player->Object().IsActive());
  EXPECT_TRUE(Find<DeathObject>());
}

TEST_F(CharacterTest, AParkedCarsHealthIsNeitherThePlayersNorHurt) {
  // It is disabled while the object is still being built, so it does not take the player's place
  // as the instance.
  SceneObject& car = Build([](SceneObject& root) { root.Add<CharacterHealth>().SetEnabled(false); });
  car.Get<CharacterHealth>()->TakeDamage(500);
  EXPECT_EQ(*CharacterHealth::instance, player->Get<CharacterHealth>());
  EXPECT_FALSE(Find<DeathObject>());
}

}  // namespace
}  // namespace game
