/*
 * Tests pools, burning pieces, fire patches, standing fires and puddles in a world without actors.
 * Pools lend out copies of an original, and patches and puddles are laid through them. Time or
 * splashes then end what was laid, and the tests count what is left in the scene and in the pool.
 * Pieces are built here with just what a patch needs to find and ignite them.
 */
#include "content/sandbox/fire_effects.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "sandbox/elements/burnable_object.h"
#include "sandbox/elements/fire_field.h"
#include "sandbox/elements/water.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

class ElementsTest : public WorldTest {
 protected:
  Pool& NewPool(SceneObject& original, int capacity = 2) {
    return *Build([&](SceneObject& root) {
              auto& pool = root.Add<Pool>();
              pool.orig = original;
              pool.capacity = capacity;
            }).Get<Pool>();
  }

  Ref<BurnableObject> NewPiece(Vec3 position = {}) {
    const Recipe piece = [](SceneObject& root) {
      root.tag = tag::kBuildings;
      root.SetLayer(layer::kGravyGunObject);
      root.Add<BoxCollider>();
      // A kinematic body is not moved by gravity, so the piece stays where it is put even without
      // a floor.
      root.Add<Body>(BodySettings{.kinematic = true});
      root.Add<BurnableObject>().fireFx = content::AddBlaze(root, {{}, kOne});
    };
    return Build(piece, position).Get<BurnableObject>();
  }
};

TEST_F(ElementsTest, PoolRefillsByItsCapacityAndNeverHandsOutAnObjectTwice) {
  Pool& pool = NewPool(content::WaterPuddle());
  const Ref<SceneObject> first = pool.GetFromPool();
  EXPECT_FALSE(first->IsActive());
  pool.BackToPool(*first);
  // The second return of the same object must be ignored. If it were stored twice, two of the
  // later requests would receive the same object.
  pool.BackToPool(*first);

  Refs<SceneObject> taken;
  for (int count = 0; count < 3; ++count) EXPECT_TRUE(AddUnique(taken, pool.GetFromPool()));
  EXPECT_EQ(logged.Count("yes"), 1);
  // The first fill of two covers the returned object and one more. The third request needs another
  // fill, which makes 2 + 2 = 4 children.
  EXPECT_EQ(pool.Object().ChildCount(), 4);
}

TEST_F(ElementsTest, PieceCatchesOnTheFiftiethTouchAndBurnsDownInTenTicks) {
  const Ref<BurnableObject> piece = NewPiece();
  for (int touch = 0; touch < 49; ++touch) piece->Burn();
  EXPECT_FALSE(piece->burned);
  piece->Burn();
  EXPECT_TRUE(piece->fireFx->IsActive());

  // The tenth tick comes nine gaps of about half a second after the first, near 4.5 seconds,
  // between the two checks.
  RunFor(4.4);
  EXPECT_TRUE(piece);
  RunFor(0.4);
  EXPECT_FALSE(piece);
}

TEST_F(ElementsTest, PatchIgnitesWhatStaysInItAndKeepsItAlight) {
  const Ref<BurnableObject> stays = NewPiece(), leaves = NewPiece(), vanishes = NewPiece();
  NewPool(content::FirePatch()).Lay(kZero, kUp);
  // Twenty-five frames are too few to ignite a piece, while the 65 in all are enough for the one
  // that stays. The destroyed piece goes while it lies in the patch, which has to carry on without
  // it.
  RunFrames(25);
  leaves->Object().SetPosition({10, 0, 0});
  vanishes->Object().Destroy();
  RunFrames(40);

  EXPECT_TRUE(stays->burned);
  EXPECT_FALSE(leaves->burned);
  EXPECT_FALSE(stays->PutOutFire());
}

TEST_F(ElementsTest, PatchDiesOfTenSplashesOrOfAgeAndIsAsGoodAsNewAfterwards) {
  Pool& pool = NewPool(content::FirePatch(), 1);
  pool.Lay(kZero, kUp);
  RunFor(1);
  // The splashes land 1.5 units off the centre and still count. The tenth ends the patch, so the
  // next finds nothing even at the centre.
  for (int splash = 0; splash < 10; ++splash) EXPECT_TRUE(Water::CheckFire({1.5f, 0, 0}));
  EXPECT_FALSE(Water::CheckFire(kZero));

  pool.Lay(kZero, kUp);
  const Ref<FireField> patch = Find<FireField>();
  // One splash on the patch laid again must not end it. It also lives its full lifeTime, so
  // neither the ten earlier splashes nor the second it had aged carry over.
  patch->PutOutFire();
  RunFor(patch->lifeTime - 0.2);
  EXPECT_TRUE(patch->IsRunning());
  RunFor(0.4);
  EXPECT_EQ(pool.objects, Refs<SceneObject>{patch->Object()});
}

TEST_F(ElementsTest, StandingFireGoesOutOnlyIfItMay) {
  for (const bool may : {false, true}) {
    SceneObject& fire = Build([&](SceneObject& root) {
      root.SetLayer(layer::kFireField);
      root.Add<SphereCollider>().SetTrigger();
      root.Add<FireVfx>().canPutOutFire = may;
      content::AddDousingSteam(root, 1);
    });
    // A splash reports a fire even if that fire may not go out. In the second pass the first fire
    // still burns at the same spot, and the splash has to reach the new one as well.
    EXPECT_TRUE(Water::CheckFire(kZero));
    EXPECT_EQ(fire.IsActive(), !may);
  }
}

TEST_F(ElementsTest, PuddlesGatherOnlyOnOpenLevelGroundAndDryUp) {
  Pool& pool = NewPool(content::WaterPuddle(), 4);
  Water& water = *Build([&](SceneObject& root) { root.Add<Water>().puddlesPool = pool; }).Get<Water>();
  RunFrames();

  // This normal leans about 55 degrees from upright, too steep for a puddle.
  water.MakePuddle(kZero, Normalized(Vec3{1, 0.7f, 0}));
  EXPECT_EQ(Count(FindAll<Puddle>()), 0);
  water.MakePuddle(kZero, kUp);
  RunFor(1);
  // Half a unit from the first puddle the ground is already taken, so the count stays at one.
  water.MakePuddle({0.5f, 0, 0}, kUp);
  EXPECT_EQ(Count(FindAll<Puddle>()), 1);

  RunFor(Find<Puddle>()->lifeTime);
  EXPECT_EQ(Count(FindAll<Puddle>()), 0);
  // One puddle was taken from the four. The two refusals cost the pool nothing, and the dried
  // puddle does not go back into it.
  EXPECT_EQ(Count(pool.objects), 3);
}

}  // namespace
}  // namespace game
