/*
 * Puts a four-wheeled car on flat, sloping and moving ground and compares its rest height, speed,
 * braking distance and turning circle with simple mechanics. The fixture sets the step length and
 * builds the car before each test, and Control then writes the same torques to all wheels. Every
 * test runs at both step lengths, so results must not hang on the size of a step.
 */
#include "engine/physics/wheel_collider.h"

#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

// The parameter is the length of a step.
class WheelColliderTest : public WorldTest, public testing::WithParamInterface<float> {
 protected:
  Body& car = Crate({0, 0.8f, 0}, {.mass = 1200}, {1.8f, 0.6f, 4});
  Refs<WheelCollider> wheels;  // the front ones first

  WheelColliderTest() {
    clocks::SetStepDelta(GetParam());
    // Moved down and a little forward of the box's middle, which steadies the car but loads the
    // axles unevenly.
    car.SetCenterOfMass({0, -0.3f, 0.2f});
    for (const float z : {1.3f, -1.3f}) {
      for (const float x : {-0.8f, 0.8f})
        wheels.push_back(car.Object().AddChild("Wheel", {x, -0.3f, z}).Add<WheelCollider>());
    }
  }

  void Control(float motor, float brake, float steer = 0) {
    for (const Ref<WheelCollider> wheel : wheels) {
      wheel->motorTorque = motor;
      wheel->brakeTorque = brake;
    }
    // Relies on the order in which the constructor adds the wheels: z = 1.3 comes first, so 0 and
    // 1 are the front pair.
    wheels[0]->steerAngle = wheels[1]->steerAngle = steer;
  }
  float Speed() const { return Length(car.Velocity()); }
};

TEST_P(WheelColliderTest, SitsLevelAtItsRestPositionAndSleepsUntilTheGroundGoes) {
  Collider& floor = Floor();
  ASSERT_TRUE(RunUntil([&] { return car.IsAsleep(); }));
  float load = 0;
  for (const Ref<WheelCollider> wheel : wheels) {
    // The wheel's centre rests at 0.35, its radius, and its mount 0.125 higher. The mounts sit 0.3
    // below the car's origin, which puts the car itself at 0.775.
    EXPECT_NEAR(wheel->Position().y, 0.35 + 0.125, 0.005);
    EXPECT_NEAR(wheel->WorldPose().position.y, 0.35, 0.002);
    load += wheel->GroundHit().value().force;
  }
  EXPECT_NEAR(load, 1200 * 9.81, 100);
  // The car is asleep here, so losing the ground has to wake it.
  floor.SetEnabled(false);
  RunFor(1);
  EXPECT_LT(car.Position().y, -3);
  EXPECT_FALSE(wheels[0]->IsGrounded());
}

TEST_P(WheelColliderTest, HoldsOnASlopeUntilAnyTorqueReleasesIt) {
  Floor({20, 0, 0});
  for (const float heading : {90.f, 0.f}) {
    car.Object().SetPose(Euler(20, 0, 0) * Vec3(0, 0.78f, 0), Euler(20, 0, 0) * Euler(0, heading, 0));
    RunFor(2);
    const Vec3 parked = car.Position();
    for (int frame = 0; frame < 300; ++frame) {
      // Woken before every frame, the car cannot sleep its way through the test, and even a slow
      // creep would add up over 300 frames.
      car.Wake();
      RunFrames();
    }
    EXPECT_TRUE(Near(car.Position(), parked, 0.01f)) << heading;
  }
  ASSERT_TRUE(RunUntil([&] { return car.IsAsleep(); }));
  // A torque too small to drive the car must still end the parking hold. Rolling freely, it gains
  // 9.81 * sin(20°) * 2 = 6.7 m/s in two seconds.
  Control(0.0001f, 0);
  RunFor(2);
  EXPECT_NEAR(Speed(), 6.5, 0.5);
}

TEST_P(WheelColliderTest, SpeedsUpAndBrakes) {
  Floor();
  Control(400, 0);
  RunFor(7);
  EXPECT_NEAR(Speed(), 25.7, 0.7);
  EXPECT_NEAR(wheels[0]->Rpm() / 60 * 2 * kPi * 0.35f, Speed(), 0.15 * Speed());
  EXPECT_GT(wheels[0]->GroundHit()->forwardSlip, 0);

  const float start = car.Position().z;
  Control(0, 5000);
  RunFor(1);
  // A slip of -1 means that the wheels are locked and slide.
  EXPECT_NEAR(wheels[0]->GroundHit()->forwardSlip, -1, 0.01);
  ASSERT_TRUE(RunUntil([&] { return Speed() < 0.01; }));
  EXPECT_NEAR(car.Position().z - start, 45, 3);
  EXPECT_NEAR(car.Position().x, 0, 0.2);
}

TEST_P(WheelColliderTest, CornersAsItsSteeringSays) {
  Floor();
  car.SetVelocity(kForward * 8.f);
  Control(20, 0, 10);
  RunFor(3);
  // The axles are 1.3 + 1.3 = 2.6 m apart, so at 10 degrees the radius is about 14.7 m. Speed over
  // yaw rate gives the radius really driven.
  const float radius = 2.6f / std::tan(10 * kDegToRad);
  EXPECT_NEAR(Speed() / car.AngularVelocity().y, radius, 0.1f * radius);
  EXPECT_GT(car.Object().Up().y, 0.99);
}

TEST_P(WheelColliderTest, SurvivesADropAndRidesOnMovingGround) {
  // A dynamic body rather than a kinematic one, kept level by its frozen height and rotation and
  // too heavy for the car to slow down. Its top is at y = 0.
  Body& ferry = Crate({0, -0.5f, 0}, {.mass = 1e6f, .gravity = false}, {20, 1, 20});
  ferry.FreezePosition({.y = true});
  ferry.FreezeRotation(kAllAxes);
  car.Object().MoveBy(kUp * 5.f);
  RunFor(4);
  EXPECT_NEAR(car.Position().y, 0.775, 0.02);
  ferry.SetVelocity(kRight * 2.f);
  RunFor(3);
  EXPECT_TRUE(Near(car.Velocity(), kRight * 2.f, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(AtFullSpeedAndInSlowMotion, WheelColliderTest, testing::Values(0.02f, 0.002f));

}  // namespace
}  // namespace engine
