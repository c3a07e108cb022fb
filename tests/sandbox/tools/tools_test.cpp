/*
 * Works the gravity gun, the catalogue behind it and the syringe gun directly, without input. Grab
 * casts from the main camera through the crosshair, HoldFor carries what was hit for some frames,
 * and Throw lets go. Objects are therefore placed straight ahead of the player.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/ragdoll/interactable_gravy_object.h"
#include "sandbox/tools/gravy_button.h"
#include "sandbox/tools/tool_gun.h"
#include "tests/sandbox/sandbox_test.h"

namespace game {
namespace {

class ToolsTest : public SandboxTest {
 protected:
  WeaponGravyGun& gun = *Find<WeaponGravyGun>();
  GravyButton& button = *Find<GravyButton>();

  // The test stands in for the button, which would let go on every frame.
  ToolsTest() { button.SetEnabled(false); }

  void Grab() { gun.CastSphere(button.mainCamera, button.crossHair, button.layerMask); }

  // The gun is told again before each frame that it is held, since the disabled button no longer
  // does so.
  void HoldFor(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      gun.GravityGun(true, button.mainCamera);
      RunFrames();
    }
  }
};

TEST_F(ToolsTest, CatalogueGivesTheFirstRowOfAKindAndNothingWithoutOne) {
  GameObjectManager& manager = *GameObjectManager::Instance();
  const Ref<SceneObject> tree = manager.GetGameObjectByType(GameObjectType::Tree);
  // Two rows share the kind Cow. The tree comes first, so it must win over the second row's
  // object.
  manager.gameObjectConfig =
      MakeAsset(GameObjectConfig{{{GameObjectType::Cow, tree}, {GameObjectType::Cow, manager.CurrentGoForSpawn()}}});

  manager.SetCurrentGO(GameObjectType::Cow);
  EXPECT_EQ(manager.CurrentGoForSpawn(), tree);
  manager.SetCurrentGO(GameObjectType::None);
  // None has no row, so nothing is handed to Place and nothing must come back.
  EXPECT_FALSE(gun.Place(manager.CurrentGoForSpawn(), kZero));
}

TEST_F(ToolsTest, BlockedObjectIsLeftUntouched) {
  auto& rack = *Spawn(GameObjectType::ClothesShelfLarge, {0, 0, 5}).Get<InteractableGravyObject>();
  rack.block = true;
  gun.interactMode = InteractMode::Transform;
  Grab();
  EXPECT_FALSE(gun.interactableGravyObject);
  EXPECT_FALSE(rack.holded);
  // A refusal has to come before the object is changed, so the body must not have been made
  // kinematic.
  EXPECT_FALSE(rack.rb->IsKinematic());
}

TEST_F(ToolsTest, SecondGrabGivesTheFirstBodyItsWeightBack) {
  auto& first = *Spawn(GameObjectType::ClothesShelfLarge, {0, 0, 8}).Get<InteractableGravyObject>();
  Grab();
  HoldFor(2);
  ASSERT_FALSE(first.rb->UsesGravity());

  // The wall stands at z = 4, between the player and the shelf at 8, so the next cast meets it
  // first. There is no Throw in between: the second grab itself must release the shelf.
  Spawn(GameObjectType::BaseWall, {0, 0, 4});
  Grab();
  EXPECT_TRUE(first.rb->UsesGravity());
  EXPECT_FALSE(first.holded);
}

TEST_F(ToolsTest, ThingWithoutABodyIsForgottenOnRelease) {
  SceneObject& thing = Build(
      [](SceneObject& root) {
        root.SetLayer(layer::kGravyGunObject);
        root.Add<BoxCollider>(Vec3(4));
        // The body sits on a child, so the object that carries the collider has none of its own.
        root.Add<InteractableGravyObject>().rb = root.AddChild("Elsewhere").Add<Body>();
      },
      {0, 1, 6});
  Grab();
  HoldFor(2);
  // It must still be held here, or the check after Throw would prove nothing.
  ASSERT_TRUE(gun.interactableGravyObject);
  gun.Throw();
  EXPECT_FALSE(gun.interactableGravyObject);
  EXPECT_FALSE(thing.Get<InteractableGravyObject>()->holded);
}

TEST_F(ToolsTest, ObjectMovedByItsTransformFollowsAndIsDroppedWithoutSpeed) {
  SceneObject& rack = Spawn(GameObjectType::ClothesShelfLarge, {0, 0, 5});
  gun.interactMode = InteractMode::Transform;
  Grab();
  // The player steps aside while holding, so the object has to cover most of those 10 units within
  // ten frames.
  Player().Object().MoveBy({10, 0, 0});
  HoldFor(10);
  gun.Throw();
  EXPECT_GT(rack.Position().x, 7);
  EXPECT_FALSE(rack.Get<Body>()->IsKinematic());
  EXPECT_TRUE(Near(rack.Get<Body>()->Velocity(), kZero));
}

TEST_F(ToolsTest, GrowthAndShrinkageStopJustPastTheirLimits) {
  ToolGun& syringes = *Find<ToolGun>(Search::WithInactive);
  // The values fit steps of a tenth: 1.1 to the eighth power is 2.144 and 0.9 to the seventh is
  // 0.478. Twelve shots are more than either needs, so the scale has to stop by itself.
  const std::pair<Syringe, float> cases[] = {{Syringe::MaxScale, 2.144f}, {Syringe::MinScale, 0.478f}};
  for (const auto& [syringe, limit] : cases) {
    // Raised, so that it is under the crosshair at any size.
    SceneObject& actor = Spawn(GameObjectType::CameraMan, {0, 0, 5});
    actor.SetPosition({0, button.mainCamera->Position().y - 0.6f, 5});
    syringes.syringe = syringe;
    for (int shot = 0; shot < 12; ++shot) syringes.Fire(1);
    EXPECT_NEAR(actor.LocalScale().x, limit, 0.001);
    actor.Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace game
