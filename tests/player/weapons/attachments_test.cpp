/*
 * Checks which scope a weapon ends up with and how the laser beam follows walls, aiming and its
 * switch. The scope test builds bare weapons of its own, while the laser test uses the pistol in
 * the player's hand.
 */
#include "engine/render/renderer.h"
#include "player/weapons/attachment_manager.h"
#include "player/weapons/laser_sight.h"
#include "player/weapons/scope.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

using AttachmentTest = PlayerTest;

TEST_F(AttachmentTest, OneScopeIsFittedOrElseTheDefaultSights) {
  // Index 1 picks the second of two scopes. Both -1 and 2 lie outside the array and fall back to
  // the default sights.
  for (const auto& [index, expected] : {std::pair{1, "Second"}, {-1, "Default"}, {2, "Default"}}) {
    SceneObject& weapon = Build([chosen = index](SceneObject& root) {
      auto& manager = root.Add<WeaponAttachmentManager>();
      manager.scopeIndex = chosen;
      manager.scopeArray = {root.AddChild("First").Add<Scope>(), root.AddChild("Second").Add<Scope>()};
      manager.scopeDefaultBehaviour = root.AddChild("Default").Add<Scope>();
    });
    EXPECT_EQ(weapon.Get<WeaponAttachmentManager>()->GetEquippedScope()->Object().name, expected);
    EXPECT_FALSE(weapon.FindChild("First")->IsActive());
  }
}

TEST_F(AttachmentTest, TheLaserReachesFiveTimesAsFarAsItsHitAndHidesWhileAiming) {
  Equip(kPistol);
  SceneObject& beam = *player->GetInChildren<Tolvane::Karvesk::Laser>()->laserTransform;
  // The block is one unit deep and centred 2.5 ahead, so its near face is 2 units from the beam.
  // Five times 2 gives the scale of 10 expected on the beam's parent.
  AddBlock({0, 1, beam.Position().z + 2.5f}, {8, 8, 1});
  RunFrames(2);
  EXPECT_NEAR(beam.Parent()->LocalScale().z, 10, 0.1f);

  for (const bool switchedOn : {true, false}) {
    player->OnTryAiming(kStarted);
    RunFrames(2);
    EXPECT_FALSE(beam.IsActive());
    player->OnTryAiming(kCanceled);
    RunFrames(2);
    EXPECT_EQ(beam.IsActive(), switchedOn);
    // The toggle at the end of the first pass turns the laser off, so in the second pass the end
    // of aiming must not bring it back.
    player->Get<LaserToggleInput>()->Toggle();
  }
}

}  // namespace
}  // namespace game
