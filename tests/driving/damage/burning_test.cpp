/*
 * Sets fire to a car by repeated touches and follows the two ways it can end: an ordinary car
 * becomes a wreck, and an unburnable one recovers. The times straddle the moment of each change,
 * so altered burning times show up here.
 */
#include "sandbox/modes/car_explosion.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

class CarBurningTest : public DrivingTest {
 protected:
  CarBurningTest() { Place(CarStock); }

  void Scorch(int touches = 50) {
    for (int i = 0; i < touches; ++i) car->Burn();
  }
};

TEST_F(CarBurningTest, FiftyTouchesOfFlameBurnItOutIntoAWreck) {
  // Kept now, because `car` turns empty when the car blows up, while the wreck lives on.
  const Ref<CarExplosion> wreck = car->carExplosion;
  Scorch(49);
  EXPECT_FALSE(car->burned);
  Scorch(1);
  EXPECT_TRUE(car->fireFx->IsActive());
  RunFor(4.3);
  ASSERT_TRUE(car);
  RunFor(0.6);
  EXPECT_FALSE(car);

  RunFor(6);
  for (const auto& part : wreck->rigidbodies)
    EXPECT_NEAR(part->Position().y, 0.5f, 1.2f) << "it has come down, on the ground";
}

TEST_F(CarBurningTest, OneThatCannotBeHarmedPutsItselfOutOnceClearOfTheFire) {
  car->burnable = false;
  SceneObject& patch = SceneObject::Create("Fire Patch");
  patch.SetLayer(layer::kFireField);
  patch.Add<SphereCollider>().SetTrigger();
  Scorch();
  // It can't be put out while the car still touches the patch.
  EXPECT_FALSE(car->PutOutFire());
  // Longer than an ordinary car lasts, so survival here is due to `burnable`.
  RunFor(6);
  patch.Destroy();
  RunFor(3.5);
  EXPECT_TRUE(car->burned);
  RunFor(1.2);
  EXPECT_FALSE(car->burned);
  EXPECT_EQ(car->health, 100);
}

}  // namespace
}  // namespace game
