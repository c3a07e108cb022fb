/*
 * Fires a bullet and a rocket from their prefabs and inspects what they leave behind. Both tests
 * hold a Ref to the projectile, wait for it to turn empty when the object is destroyed, and then
 * look for the mark or the explosion.
 */
#include "content/player/guns/ammunition.h"
#include "engine/physics/body.h"
#include "player/projectiles/leftovers.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

using namespace Tolvane::Karvesk::Legacy;
using PlayerProjectileTest = PlayerTest;

TEST_F(PlayerProjectileTest, AGlancingBulletMarksTheSurfaceWhereItWasAimed) {
  FindNamed("Floor")->tag = tag::kDirt;
  const Vec3 from{5, 2, 0}, aimedAt{5, 0, 11};
  const Ref<SceneObject> bullet = Instantiate(content::Bullet(), {from});
  // The line drops 2 units over 11, a shallow graze. At 400 units a second the 11.2 units take
  // about 0.03 seconds, well inside the limit of 0.2.
  bullet->Get<Body>()->SetVelocity(Normalized(aimedAt - from) * 400.f);
  ASSERT_TRUE(RunUntil([&] { return !bullet; }, 0.2));

  const SceneObject& mark = Find<ImpactScript>()->Object();
  EXPECT_EQ(mark.name, "Dirt Impact");
  EXPECT_TRUE(Near(mark.Position(), aimedAt, 0.2f));
  EXPECT_TRUE(Near(mark.Forward(), kUp, 0.01f));
}

TEST_F(PlayerProjectileTest, ARocketThatHitsNothingExplodesOnceInTheAir) {
  const Ref<SceneObject> rocket = Instantiate(content::Rocket(), {Vec3{0, 50, 0}});
  ASSERT_TRUE(RunUntil([&] { return !rocket; }));
  ASSERT_EQ(FindAll<ExplosionScript>().size(), 1u);
  EXPECT_GT(Find<ExplosionScript>()->Position().z, 10);
}

}  // namespace
}  // namespace game
