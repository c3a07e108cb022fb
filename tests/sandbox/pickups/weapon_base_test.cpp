/*
 * Fires a weapon built with a magazine of 10 and a reserve of 25, and compares the counts read at
 * its latest announcement.
 */
#include "sandbox/pickups/weapon_base.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using Counts = std::pair<int, int>;  // magazine and reserve

class WeaponBaseTest : public WorldTest {
 protected:
  Ref<WeaponBase> gun;
  Counts announced;

  WeaponBaseTest() {
    Build([this](SceneObject& root) {
      root.tag = kMainCameraTag;
      root.Add<Camera>();
      root.Add<Animator>();
      gun = root.Add<WeaponBase>();
      gun->timeBetweenShoot = 0.1f;
      gun->maxAmmoCount = 10;
      gun->currentAmmoCount = 25;
    });
    WeaponBase::OnShooded->Listen(*gun, [this] { announced = {gun->CurrentMagazineCount(), gun->CurrentAmmoCount()}; });
    RunFrames();
  }

  // The second Shoot falls inside the 0.1 seconds between shots and must not count. Waiting 0.15
  // lets the next pair fire.
  void Fire(int shots) {
    for (int shot = 0; shot < shots; ++shot) {
      gun->Shoot();
      gun->Shoot();
      RunFor(0.15);
    }
  }
};

TEST_F(WeaponBaseTest, ReloadsByItselfOnlyAWholeMagazineAndAlwaysAnnouncesTheTrueCounts) {
  EXPECT_EQ(announced, Counts(10, 25));
  Fire(1);
  EXPECT_EQ(announced, Counts(9, 25));
  Fire(9);
  EXPECT_EQ(announced, Counts(10, 15));
  // From 10 and 15, ten shots reload to 10 and 5, ten more leave 0 and 5, and the last three fire
  // nothing.
  Fire(23);
  EXPECT_EQ(announced, Counts(0, 5));
  gun->Reloading();
  EXPECT_EQ(announced, Counts(5, 0));
}

}  // namespace
}  // namespace game
