/*
 * Damages cars by real collisions and by blows handed straight to the damage controller, then
 * looks at what was dented, broken, loosened or torn off. Part and Damage look into the latest car
 * placed, so a car needed for comparison has to be placed before the one that crashes. Blows are
 * first gathered with SetDamage and take effect in FinalizeDamage.
 */
#include "content/kit/model.h"
#include "driving/damage/detachable_object.h"
#include "driving/damage/vehicle_damage_controller.h"
#include "driving/effects/car_lighting.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/joint.h"
#include "tests/driving/driving_test.h"

namespace game {
namespace {

// In metres a second: 16.7 * 3.6 is about 60 kilometres an hour.
constexpr float kSixtyAnHour = 16.7f;

class CrashTest : public DrivingTest {
 protected:
  template <class T>
  Ref<T> Part(std::string_view name) const {
    return car->Object().FindChild(name)->Get<T>();
  }

  VehicleDamageController& Damage() const { return *car->Get<VehicleDamageController>(); }
  // A blow at a point, straight towards the car's centre.
  DamageData BlowAt(Vec3 point, float force) const {
    // The direction also serves as the surface normal, which makes the blow a square hit. The
    // point must not be the centre itself, as there would be no direction to take.
    const Vec3 inwards = Normalized(Damage().CenterPoint() - point);
    return {point, inwards * force, inwards};
  }
};

TEST_F(CrashTest, AWallAtSixtyDentsTheNoseBreaksItsGlassAndTearsOffTheBumper) {
  // An undamaged car off to the side supplies the shape to compare with, since the crash changes
  // the other car's shell.
  const Asset<Mesh> pristine = Place(CarStock, kLeft * 20.f).Object().FindChild("Shell")->Get<MeshRenderer>()->mesh;
  Place(CarStock);
  AddWall(4);
  Watch();
  const auto front = Part<DetachableObject>("Front Bumper"), rear = Part<DetachableObject>("Rear Bumper");
  car->RB->SetVelocity(kForward * kSixtyAnHour);
  RunFor(3);

  const Mesh& dented = *Part<MeshRenderer>("Shell")->mesh;
  EXPECT_LT(dented.bounds.Max().z, pristine->bounds.Max().z - 0.08f);
  // Only the nose may give way, so the rear end of the shell has to stay where it was.
  EXPECT_NEAR(dented.bounds.Min().z, pristine->bounds.Min().z, 0.001f);
  EXPECT_TRUE(car->Get<CarLighting>()->MainLights[0]->IsDead());
  EXPECT_FALSE(car->Get<CarLighting>()->BrakeLights[0]->IsDead());
  EXPECT_FALSE(Part<MeshRenderer>("Pane")->IsEnabled());
  EXPECT_TRUE(front->IsDetached);
  EXPECT_FALSE(rear->IsLoose);
  EXPECT_LT(car->EngineHealth(), 1);
  EXPECT_THAT(audio::PlayedClips(), testing::IsSupersetOf({"Crash", "GlassBreak"}));

  // Braking at a standstill drives the car backwards, away from the wall.
  Hold({.brake = 1}, 2);
  EXPECT_EQ(car->VehicleDirection(), -1) << "it can still be driven away";
}

TEST_F(CrashTest, ALightObstacleCountsByTheRootOfItsShareOfTheMass) {
  Place(CarStock);
  // The wall is 6 high and centred on its origin, so it is raised 3.1 to clear the road. Without
  // gravity it stays there until it is hit.
  AddWall(4).Add<Body>(BodySettings{.mass = car->RB->Mass() / 25, .gravity = false}).Object().MoveBy(kUp * 3.1f);
  float factor = 0;
  Damage().OnDamageAction.ListenUnowned([&](const DamageData& blow) { factor = blow.MassFactor; });
  RunFor(0.2);
  car->RB->SetVelocity(kForward * kSixtyAnHour);
  ASSERT_TRUE(RunUntil([&] { return factor > 0; }, 1));
  // The obstacle has 1/25 of the car's mass, and the root of 1/25 is 0.2.
  EXPECT_NEAR(factor, 0.2f, 0.001f);
}

TEST_F(CrashTest, APartTakesOnlyTheWorstBlowOfACollisionAndNoneThatGlances) {
  Place(CarStock);
  DamageableObject& engine = *car->EngineDamageableObject;
  DamageData glancing = BlowAt(engine.Position(), 20);
  // The force now runs along the surface, so this blow must not count although it is the strongest
  // of the three.
  glancing.SurfaceNormal = Perpendicular(glancing.SurfaceNormal);
  for (const DamageData& blow : {BlowAt(engine.Position(), 10), BlowAt(engine.Position(), 5), glancing})
    Damage().SetDamage(blow);
  Damage().FinalizeDamage();
  // The first call has used up the blows, so a second must take nothing more.
  Damage().FinalizeDamage();
  EXPECT_NEAR(engine.InitHealth - engine.Health, 6, 0.01f);
}

TEST_F(CrashTest, TheCentreCountsEveryMeshWhereItReallyIs) {
  const SceneObject& root = Build(
      [](SceneObject& object) {
        object.Add<VehicleDamageController>();
        SceneObject& arm = object.AddChild("Arm", kUp, {0, 90, 0});
        arm.SetLocalScale(Vec3(2));
        content::AddModel(arm.AddChild("Hand", kForward), content::Box(kOne).At(kForward).ToMesh());
      },
      {50, 5, 50});
  // The box's middle is 1 ahead of the hand, which is 1 ahead of the arm: 2 in all, doubled to 4
  // by the scale. The turn of 90 degrees swings that from z to x, and the arm adds 1 in height.
  // The root's own place does not enter.
  EXPECT_TRUE(Near(root.Get<VehicleDamageController>()->LocalCenterPoint, {4, 1, 0}));
}

TEST_F(CrashTest, ALooseDoorSwingsWithItsWindowBrokenUntilItIsPulledAway) {
  Place(CarStock);
  RunFor(0.5);
  const auto door = Part<DetachableObject>("Right Door");
  const float mass = car->RB->Mass();
  // Blows add up: 0.6 of the force needed leaves the door fixed, and a second one makes 1.2 and
  // loosens it.
  door->SetDamageForce(door->LooseForce * 0.6f);
  EXPECT_FALSE(door->IsLoose);
  // Keeps the joint from snapping under force, so that the door stays hinged until it is moved
  // away by hand below.
  door->BreakForce = kInfinity;
  door->SetDamageForce(door->LooseForce * 0.6f);
  RunFor(2);
  EXPECT_TRUE(door->GetInChildren<GlassDO>()->IsDead());
  // A loose door is a body of its own, so the car gives up its share of the mass.
  EXPECT_EQ(car->RB->Mass(), mass - door->Mass);
  EXPECT_GT(door->Position().x, 1.1f);
  Hold({.throttle = 0.5f}, 2);
  EXPECT_FALSE(door->IsDetached);

  Hold({});
  door->Object().MoveBy(kRight * 5.f);
  RunFrames(3);
  EXPECT_TRUE(door->IsDetached);
  EXPECT_FALSE(door->Get<Joint>());
  EXPECT_FALSE(door->Object().Parent());
  EXPECT_EQ(door->Object().Layer(), layer::kGarbage);
}

}  // namespace
}  // namespace game
