/*
 * Tries three small driving helpers on bare scene objects: the speed shown to the player, a
 * component that turns towards a target, and one that sets a body's centre of mass. The last two
 * do their work as frames pass, so those tests set the fields first and run a frame before they
 * look.
 */
#include "driving/common/driving_settings.h"
#include "driving/common/look_at_component.h"
#include "driving/common/set_com_rb.h"
#include "driving/vehicles/vehicle_controller.h"
#include "engine/physics/body.h"
#include "engine/scene/assets.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using DrivingHelpersTest = WorldTest;

TEST_F(DrivingHelpersTest, SpeedIsShownInTheUnitsOfTheSettings) {
  assets::Register("Settings", [] { return MakeAsset(Drosk::GameBalance::Settings{{MeasurementSystem::Mile}}); });
  auto& vehicle = SceneObject::Create("Vehicle").Add<Drosk::VehicleController>();
  vehicle.CurrentSpeed = 10;
  // 10 metres a second are 22.37 miles an hour, where kilometres would give 36.
  EXPECT_FLOAT_EQ(vehicle.SpeedInHour(), 22.369363f);
}

TEST_F(DrivingHelpersTest, LookAtFacesItsTargetWithTheChosenUp) {
  auto& look = SceneObject::Create("Watcher").Add<LookAtComponent>();
  look.LookAtTransform = SceneObject::Create("Target");
  look.LookAtTransform->SetPosition(kRight * 5.f);
  // The chosen up is at right angles to the direction of the target, so both can be met exactly.
  look.UpWorld = Direction::back;
  RunFrames();
  EXPECT_TRUE(Near(look.Object().Forward(), kRight));
  EXPECT_TRUE(Near(look.Object().Up(), kBack));
}

TEST_F(DrivingHelpersTest, ACentreOfMassNeedsABody) {
  const Body& body = SceneObject::Create("Cone").Add<Body>();
  body.Object().Add<SetCOMRB>().ComPos = kDown;
  const Ref stray = SceneObject::Create("Stray").Add<SetCOMRB>();
  RunFrames();
  EXPECT_TRUE(Near(body.CenterOfMass(), kDown));
  EXPECT_EQ(TakeErrors("[Stray.SetCOMRB] Without Rigidbody"), 1);
  // Without a body the component reports the error and removes itself, which leaves this reference
  // empty.
  EXPECT_FALSE(stray);
}

}  // namespace
}  // namespace game
