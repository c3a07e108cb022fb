/*
 * Makes a spawned car shed a wheel and a body panel, then erases the map and checks that both are
 * gone. The references are taken while the parts are still on the car.
 */
#include "driving/damage/detachable_object.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"
#include "engine/scene/find.h"
#include "sandbox/commands/erase_map_button.h"
#include "tests/sandbox/sandbox_test.h"

namespace game {
namespace {

using DebrisTest = SandboxTest;

TEST_F(DebrisTest, ErasingTheMapClearsWhatACarHasShed) {
  const CarController& car = *Spawn(GameObjectType::CarStock, kForward * 10.f).Get<CarController>();
  const Ref<SceneObject> wheel = car.Wheels[0]->WheelView;
  const Ref<DetachableObject> panel = car.GetInChildren<DetachableObject>();
  car.Wheels[0]->Kill();
  // With no joints left to hang by, the panel comes off altogether instead of swinging.
  panel->Joints.clear();
  panel->SetAsLoose();
  RunFrames(2);
  ASSERT_TRUE(panel->IsDetached);

  Find<EraseMapButton>()->Erase();
  RunFrames(2);
  EXPECT_FALSE(wheel);
  EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace game
