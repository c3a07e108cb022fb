/*
 * Hangs, drops, bends and overloads jointed bodies in a running world, then measures the gap
 * between their anchors, the angle or height at which they settle, and whether the joint still
 * exists. Tests build a scene, let simulated time pass and read the bodies afterwards. Joint
 * fields are often written between two stretches of time, so later steps have to take up the new
 * values. A broken joint is seen through its Ref, which then tests false.
 */
#include "tests/engine/physics/physics_test.h"
#include "tests/support/dummy.h"

namespace engine {
namespace {

using JointTest = WorldTest;

// Carries each anchor to world space through its own object and returns the gap between them. It
// dereferences connectedBody, so it must not be given a joint that has none.
float Tear(const Joint& joint) {
  return Distance(joint.Object().PointToWorld(joint.anchor),
                  joint.connectedBody->Object().PointToWorld(joint.connectedAnchor));
}

TEST_F(JointTest, AHeapOfThirtyRagdollsSettlesWholeAndSleeps) {
  Floor();
  Refs<Joint> joints;
  for (int i = 0; i < 30; ++i) {
    SceneObject& figure = Build([](SceneObject& root) { dummy::AddLimbs(root, true); });
    // Figure i starts 0.5 + 0.7 * i metres up, so the last, i = 29, starts at 20.8 m. The random
    // offset has its height multiplied away, which stacks the figures over one small patch and
    // makes them land on each other.
    figure.SetPose(Random().InSphere() * Vec3(0.7f, 0, 0.7f) + kUp * (0.5f + 0.7f * i),
                   Euler(80, Random().Range(0, 360), 0));
    for (const Ref<Body> limb : figure.GetAllInChildren<Body>()) limb->SetKinematic(false);
    for (const Ref<Joint> joint : figure.GetAllInChildren<Joint>()) joints.push_back(joint);
  }
  // Asks the body on the joint's own object, so limbs that carry no joint are not waited for.
  const auto isAsleep = [](Ref<Joint> joint) { return joint->Get<Body>()->IsAsleep(); };
  EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(joints, isAsleep); }, 15));
  for (const Ref<Joint> joint : joints) {
    EXPECT_LT(Tear(*joint), 0.05);
    EXPECT_GT(joint->Position().y, 0);
  }
}

// A sleeping ragdoll's joints are left alone, so whatever wakes it must bring them back into the steps.
TEST_F(JointTest, ASleepingRagdollTakesUpItsJointsChangesWhenAnythingWakesIt) {
  // Each deed reaches the figure by another route: a velocity given to one body, a transform moved
  // from outside the simulation, and a contact with a new body.
  const std::pair<const char*, std::function<void(SceneObject & figure)>> deeds[] = {
      {"a push", [](SceneObject& figure) { figure.GetInChildren<Body>()->SetVelocity(kUp * 2.f); }},
      {"a teleport", [](SceneObject& figure) { figure.Child(0)->MoveBy(kUp * 0.5f); }},
      {"a crate dropped on it",
       [](SceneObject& figure) {
         Crate(figure.Child(0)->Position() + kUp * 1.5f, {.mass = 40}, Vec3(0.4f)).SetVelocity(kDown * 4.f);
       }},
  };
  Floor();
  float x = 0;
  for (const auto& [deed, act] : deeds) {
    SceneObject& figure = Build([](SceneObject& root) { dummy::AddLimbs(root, true); });
    // x grows before it is used, so the figures lie at 5, 10 and 15, clear of one another and of
    // the earlier crate.
    figure.SetPose({x += 5, 0.2f, 0}, Euler(90, 0, 0));
    for (const Ref<Body> limb : figure.GetAllInChildren<Body>()) limb->SetKinematic(false);
    const Refs<Body> limbs = figure.GetAllInChildren<Body>();
    const auto isAsleep = [](Ref<Body> limb) { return limb->IsAsleep(); };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(limbs, isAsleep); }, 15)) << deed;
    const Refs<Joint> joints = figure.GetAllInChildren<Joint>();
    // So low a limit breaks under nearly any load. Joints that outlast the next half second were
    // therefore not being solved, and the new limit did not itself wake them.
    for (const Ref<Joint> joint : joints) joint->breakForce = 0.01f;
    RunFor(0.5);
    EXPECT_TRUE(std::ranges::all_of(joints, [](Ref<Joint> joint) { return bool(joint); })) << deed;
    act(figure);
    RunFor(1);
    // Each deed touches one limb or lands on it, yet every joint must be gone, so the waking has
    // to spread through the whole figure.
    EXPECT_TRUE(std::ranges::none_of(joints, [](Ref<Joint> joint) { return bool(joint); })) << deed;
  }
}

TEST_F(JointTest, ARagdollFallsFromAnyPoseAndFreezesAgain) {
  Hills([](Vec2) { return 0.f; });
  SceneObject& figure = Build([](SceneObject& root) { dummy::AddLimbs(root, true); });
  RunFrames(3);
  for (int round = 0; round < 16; ++round) {
    // Angles run past a full turn on purpose: round 15 asks for 30 + 15 * 37 = 585 degrees about x
    // and 165 about z.
    figure.Child(0)->SetPose({10, 4, 0}, Euler(30 + round * 37, 100, round * 11));
    for (const Ref<Body> limb : figure.GetAllInChildren<Body>()) {
      limb->SetKinematic(false);
      // At 40 m/s the 4 m to the ground take about a tenth of a second, so the figure strikes it
      // hard in whatever pose the round gave it.
      limb->SetVelocity(kDown * 40.f);
    }
    RunFor(3);
    for (const Ref<Joint> joint : figure.GetAllInChildren<Joint>()) {
      EXPECT_LT(Tear(*joint), 0.02);
      EXPECT_NEAR(joint->Position().y, 0.3, 0.3) << "round " << round;
    }
    // The limbs are frozen again before the next round moves them, which makes every round start
    // from a kinematic figure, as the first did.
    for (const Ref<Body> limb : figure.GetAllInChildren<Body>()) limb->SetKinematic(true);
    RunFrames(3);
  }
}

// A 3 kg limb whose weight lies 0.25 m from its shoulder, let go 40 degrees out from hanging straight down, where its
// weight turns it with 4.7 N·m.
TEST_F(JointTest, JointFrictionEndsASwingAndHoldsALimbOnlyWhereItsWeightCannotTurnIt) {
  struct Case {
    float friction;               // N·m
    float leastSwing, mostSwing;  // m/s, the fastest in its third second
    float leastAngle, mostAngle;  // degrees from hanging, at the end
  };
  // The weight's torque is 3 * 9.81 * 0.25 = 7.36 N·m times the sine of the angle. Friction of 1.5
  // can hold it up to about 12 degrees and 3.7 up to about 30, hence the upper bounds of 13 and
  // 32. Friction of 6 exceeds the 4.7 at 40 degrees, so that arm must stay put.
  for (const Case test : {Case{0, 0.2f, kInfinity, 0, 41}, Case{1.5f, 0, 0.02f, 0, 13}, Case{3.7f, 0, 0.02f, 10, 32},
                          Case{6, 0, 0.02f, 39, 41}}) {
    // Ten times the friction serves as x, which spreads the cases to 0, 15, 37 and 60.
    Body& shoulder = Crate({test.friction * 10, 3, 0}, {.kinematic = true}, Vec3(0.1f));
    SceneObject& arm = ObjectAt(shoulder.Position() + Euler(40, 0, 0) * Vec3(0, -0.25f, 0), {40, 0, 0});
    arm.Add<CapsuleCollider>(0.04f, 0.5f);
    const Body& limb = arm.Add<Body>(BodySettings{.mass = 3});
    RagdollJoint& joint = arm.Add<RagdollJoint>();
    joint.connectedBody = shoulder;
    // The arm's centre was placed 0.25 m from the shoulder along its own tilted axis, so this
    // anchor falls on the shoulder's centre and the joint starts without a gap.
    joint.anchor = kUp * 0.25f;
    // Limits this wide lie far outside the 40 degree swing, leaving friction as the thing that
    // stops the arm.
    joint.lowTwist = -150;
    joint.highTwist = joint.swing1 = joint.swing2 = 150;
    joint.friction = test.friction;
    RunFor(2);
    float fastest = 0;
    // The condition never holds, so this runs its full second and serves to sample the speed along
    // the way.
    RunUntil(
        [&] {
          fastest = std::max(fastest, Length(limb.Velocity()));
          return false;
        },
        1);
    EXPECT_GE(fastest, test.leastSwing) << test.friction << " N·m";
    EXPECT_LE(fastest, test.mostSwing) << test.friction << " N·m";
    const float angle = Angle(arm.Rotation() * kDown, kDown);
    EXPECT_GE(angle, test.leastAngle) << test.friction << " N·m";
    EXPECT_LE(angle, test.mostAngle) << test.friction << " N·m";
  }
}

TEST_F(JointTest, AHingeObeysLimitsAndSpringsAsTheyChange) {
  Body& door = Crate({0, 0, 1}, {.angularDrag = 2});
  HingeJoint& hinge = door.Object().Add<HingeJoint>();
  hinge.connectedBody = Crate({0, 0, -1}, {.kinematic = true});
  // The door's centre is at z = 1, so an anchor one metre back puts the hinge at the origin,
  // midway between the crates. The door's weight then turns it towards the upper limit.
  hinge.anchor = kBack;
  const auto settledAngle = [&] {
    RunFor(6);
    // DeltaAngle gives a signed turn, so that 315 degrees reads as -45.
    return DeltaAngle(0, door.Object().Angles().x);
  };
  hinge.limits = {-10, 30};
  EXPECT_NEAR(settledAngle(), 30, 1);
  hinge.limits->max = 60;
  EXPECT_NEAR(settledAngle(), 60, 1);
  hinge.limits.reset();
  hinge.spring = {.stiffness = 500, .damper = 20, .target = -45};
  // With weight on it, the spring would come to rest short of its target; without, it can reach
  // -45.
  door.SetUsesGravity(false);
  EXPECT_NEAR(settledAngle(), -45, 1);
  EXPECT_LT(Tear(hinge), 0.01);
}

TEST_F(JointTest, ASixAxisJointHasHardAndSoftLimits) {
  for (const float stiffness : {0.f, 100.f}) {
    Body& weight = Crate({stiffness, 0, 0}, {.drag = 1});
    SixAxisJoint& joint = weight.Object().Add<SixAxisJoint>();
    joint.xMotion = joint.zMotion = Freedom::Locked;
    joint.yMotion = Freedom::Limited;
    joint.linearLimit = 1;
    joint.linearLimitSpring = {stiffness, 10};
    RunFor(5);
    // A stiffness of 0 stands for the hard limit, where the weight stops at -1 and Ratio has to
    // yield 0. At 100 the spring gives way by 9.81 / 100, so the weight rests near -1.098.
    EXPECT_NEAR(weight.Position().y, -1 - Ratio(9.81f, stiffness), 0.03);
  }
}

TEST_F(JointTest, ASixAxisJointFollowsItsFieldsAsTheyChange) {
  Body& weight = Crate(kZero, {.drag = 1});
  SixAxisJoint& joint = weight.Object().Add<SixAxisJoint>();
  joint.xMotion = joint.zMotion = Freedom::Locked;
  joint.yMotion = Freedom::Limited;
  joint.linearLimit = 1;
  const auto settledHeight = [&] {
    RunFor(4);
    return weight.Position().y;
  };
  EXPECT_NEAR(settledHeight(), -1, 0.03);
  joint.linearLimit = 2;
  EXPECT_NEAR(settledHeight(), -2, 0.03);
  joint.linearLimitSpring = {100, 10};
  EXPECT_NEAR(settledHeight(), -2 - 9.81f / 100, 0.03);
  // Locking must draw the weight back up to where the joint was made, y = 0, and not hold it at
  // the -2.098 it had sunk to.
  joint.yMotion = Freedom::Locked;
  EXPECT_NEAR(settledHeight(), 0, 0.03);
}

TEST_F(JointTest, BreaksOnlyBeyondItsLimitAtAnyStep) {
  struct Case {
    float force, torque;
    bool breaks;
  };
  float x = 0;
  // The same loads are tried at two step lengths, since a limit compared with the impulse of a
  // step instead of a force would give different answers.
  for (const float step : {clocks::kUsualStep, 0.002f}) {
    clocks::SetStepDelta(step);
    // 98 N, held out one metre.
    for (const Case& limit : {Case{120, 120, false}, Case{80, kInfinity, true}, Case{kInfinity, 80, true}}) {
      Body& shelf = Crate({x += 5, 0, 0}, {.mass = 10}, Vec3(2));
      const Ref<HingeJoint> joint = shelf.Object().Add<HingeJoint>();
      // The hinge turns about x and the anchor lies along x, so the shelf cannot swing down. Its
      // 10 kg load the joint with 98 N and, one metre out, 98 N·m: both under 120, each over 80.
      joint->anchor = kLeft;
      joint->breakForce = limit.force;
      joint->breakTorque = limit.torque;
      Witness& witness = shelf.Object().Add<Witness>();
      RunFor(1);
      // The count is compared with a bool, so a breaking joint must be reported exactly once.
      EXPECT_EQ(witness.brokenJoints, limit.breaks) << x;
      EXPECT_EQ(!joint, limit.breaks);
      EXPECT_EQ(shelf.Position().y < -1, limit.breaks);
    }
  }
}

TEST_F(JointTest, FollowsAKinematicBodyAndLetsGoWhenThatIsDestroyed) {
  Body &hook = Crate(kZero, {.kinematic = true}), &load = Crate(kDown * 0.5f);
  // The centres are half a metre apart while both crates are a metre tall, so the two must not
  // push each other away while joined.
  load.Object().Add<HingeJoint>().connectedBody = hook;
  ASSERT_TRUE(RunUntil([&] { return load.IsAsleep(); }));
  // The load is asleep by now, so moving the hook has to wake it before it can follow from -0.5 to
  // 0.5.
  hook.Object().MoveBy(kUp);
  RunFor(3);
  EXPECT_NEAR(load.Position().y, 0.5, 0.02);
  hook.Object().Destroy();
  RunFor(1);
  // A second of free fall covers about 4.9 m, which takes the load from 0.5 to around -4.4.
  EXPECT_LT(load.Position().y, -3);
}

}  // namespace
}  // namespace engine
