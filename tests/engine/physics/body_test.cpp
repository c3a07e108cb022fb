/*
 * Runs the solver on small scenes and checks where bodies end, when they sleep and wake, what they
 * collide with and how forces and surfaces act on them. Scenes are mostly built from unit crates,
 * whose centre is 0.5 m up when they rest on the floor, so expected heights follow from what lies
 * beneath. Cases that share a world are set apart in space so that they do not disturb one
 * another. Tests about waking first wait for sleep, as the result would mean nothing without it.
 */
#include "engine/physics/carry.h"
#include "tests/engine/physics/physics_test.h"
#include "tests/support/dummy.h"

namespace engine {
namespace {

using BodyTest = WorldTest;

TEST_F(BodyTest, AStackOfTenStandsForAMinuteAndSleeps) {
  Floor();
  Refs<Body> stack;
  // Crates touch without gap or overlap: the tenth has its centre at 0.5 + 9 = 9.5, which is where
  // it must still be after a minute.
  for (int level = 0; level < 10; ++level) stack.push_back(Crate({0, 0.5f + level, 0}));
  RunFor(60);
  EXPECT_TRUE(Near(stack.back()->Position(), {0, 9.5f, 0}, 0.1f));
  for (const Ref<Body> crate : stack) EXPECT_TRUE(crate->IsAsleep());
}

// Islands are found from what is awake: whatever touches it wakes along a chain of contacts, and a heap that nothing
// awake touches sleeps on.
TEST_F(BodyTest, WhatLandsOnASleepingStackWakesAllOfItAndNothingBeside) {
  Floor();
  Refs<Body> struck, beside;
  for (int level = 0; level < 3; ++level) {
    struck.push_back(Crate({0, 0.5f + level, 0}));
    beside.push_back(Crate({1.5f, 0.5f + level, 0}));
  }
  const auto isAsleep = [](Ref<Body> crate) { return crate->IsAsleep(); };
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(struck, isAsleep) && std::ranges::all_of(beside, isAsleep); }));
  Crate({0, 4, 0}, {.mass = 5}).SetVelocity(kDown * 3.f);
  bool bottomWoke = false, besideSlept = true;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    // The stack may be asleep again by the end, so the flags gather over the frames: one waking is
    // enough to set the first and to spoil the second.
    bottomWoke |= !struck.front()->IsAsleep();
    besideSlept &= std::ranges::all_of(beside, isAsleep);
  }
  EXPECT_TRUE(bottomWoke);
  EXPECT_TRUE(besideSlept);
}

TEST_F(BodyTest, ASleeperFallsWhenItsSupportGoes) {
  const std::function<void(SceneObject&)> removals[] = {
      [](SceneObject& support) { support.Destroy(); },
      [](SceneObject& support) { support.Get<Collider>()->SetEnabled(false); },
      [](SceneObject& support) {
        support.MoveBy({0, 0, 50});
      },
      [](SceneObject& support) { support.Get<Collider>()->SetTrigger(); },
  };
  Floor();
  float x = 0;
  for (const auto& remove : removals) {
    // No value means a support without a body; the other two give it a kinematic or a dynamic one.
    // With four removals that makes twelve supports, 5 m apart.
    for (const std::optional<bool> kinematic : {std::optional<bool>(), std::optional(true), std::optional(false)}) {
      SceneObject& support = Block({x += 5, 0.5f, 0}).Object();
      if (kinematic) support.Add<Body>(BodySettings{.kinematic = *kinematic});
      Body& sleeper = Crate({x, 1.5f, 0});
      RunFor(2);
      ASSERT_TRUE(sleeper.IsAsleep()) << x;
      remove(support);
      RunFor(1);
      EXPECT_NEAR(sleeper.Position().y, 0.5, 0.05) << x;
    }
  }
}

// Each body that leaves takes its pairs with it, whichever the others lie next to, and one that comes back meets them
// again.
TEST_F(BodyTest, BodiesLeaveAndRejoinATightHeapInTurn) {
  Floor();
  Refs<Body> heap;
  for (int level = 0; level < 2; ++level) {
    for (int row = 0; row < 4; ++row) {
      // Crates 1 m wide at a spacing of 0.99 m press into one another by a centimetre, so
      // neighbours in a layer are in contact from the start.
      for (int column = 0; column < 4; ++column) heap.push_back(Crate({column * 0.99f, 0.5f + level, row * 0.99f}));
    }
  }
  RunFor(1);
  for (int turn = 0; turn < 2; ++turn) {
    for (const bool enabled : {false, true}) {
      // Takes crates 0, 3, 6 and so on in the first turn and 1, 4, 7 and so on in the second, so
      // the ones that go are scattered through both layers and leave neighbours behind.
      for (size_t crate = turn; crate < heap.size(); crate += 3) {
        heap[crate]->SetEnabled(enabled);
        if (enabled) heap[crate]->SetVelocity(kDown * 0.1f);
        RunFrames();
      }
    }
  }
  RunFor(2);
  for (size_t crate = 0; crate < heap.size(); ++crate) {
    EXPECT_NEAR(heap[crate]->Position().y, crate < 16 ? 0.5f : 1.5f, 0.1f) << crate;
  }
}

// Walks into whatever is in its way, as a figure led by its agent does.
class Walker : public Component {
  // Moves the object itself instead of calling MoveTo on its body, at 0.05 m a frame or 3 m/s, so
  // the solver has to find out about the move.
  void EachFrame() override { Object().MoveBy(kRight * 0.05f); }
};

// A sleeper is left out of the steps, so each of these must bring it back by itself.
TEST_F(BodyTest, ASleeperWakesAtOnceForWhateverActsOnIt) {
  const std::pair<const char*, std::function<void(Body & sleeper)>> deeds[] = {
      {"a push", [](Body& sleeper) { sleeper.SetVelocity(kRight * 3.f); }},
      {"a force", [](Body& sleeper) { sleeper.AddForce(kRight * 300.f, ForceMode::Impulse); }},
      {"a blast", [](Body& sleeper) { sleeper.AddExplosionForce(500, sleeper.Position() + kLeft, 5, 0); }},
      {"a teleport", [](Body& sleeper) { sleeper.Object().MoveBy(kRight * 2.f + kUp * 3.f); }},
      {"a target", [](Body& sleeper) { sleeper.MoveTo(sleeper.Position() + kRight * 2.f); }},
      {"a crate thrown at it",
       [](Body& sleeper) { Crate(sleeper.Position() + kLeft * 3.f, {.mass = 5}).SetVelocity(kRight * 8.f); }},
      {"a walker",
       [](Body& sleeper) {
         SceneObject& walker = Block(sleeper.Position() + kLeft * 1.5f).Object();
         walker.Add<Body>(BodySettings{.kinematic = true});
         walker.Add<Walker>();
       }},
  };
  Floor();
  float z = 0;
  for (const auto& [deed, act] : deeds) {
    Body& sleeper = Crate({0, 0.5f, z += 10});
    ASSERT_TRUE(RunUntil([&] { return sleeper.IsAsleep(); })) << deed;
    const Vec3 before = sleeper.Position();
    act(sleeper);
    RunFor(0.5);
    EXPECT_GT(Distance(sleeper.Position(), before), 0.3f) << deed;
  }
}

// Wherever a sleeper has come to lie, however big it is, and whenever it fell asleep, a kinematic body that walks into
// it wakes it.
TEST_F(BodyTest, AWalkerWakesEverySleeperThatItWalksInto) {
  struct Case {
    const char* sleeper;
    Vec3 place, size;
    Vec3 carried;  // in its sleep, before the walker sets off
  };
  const Case cases[] = {
      {"a crate", {0, 0.5f, 0}, kOne, kZero},
      {"a long plank", {0, 0.1f, 10}, {12, 0.2f, 1}, kZero},
      {"a crate far out", {-300.3f, 0.5f, -20}, kOne, kZero},
      {"a crate carried in its sleep", {0, 0.5f, 30}, kOne, kRight * 5.f + kBack * 2.f},
  };
  Floor();
  for (const Case& test : cases) {
    Body& sleeper = Crate(test.place, {}, test.size);
    ASSERT_TRUE(RunUntil([&] { return sleeper.IsAsleep(); })) << test.sleeper;
    // Carry must move the crate without waking it, which the assertion below confirms; the walker
    // then has to find it at its new place rather than where it fell asleep.
    physics::Carry(sleeper.Object(), test.carried);
    RunFrames();
    ASSERT_TRUE(sleeper.IsAsleep()) << test.sleeper;
    const Vec3 before = sleeper.Position();
    // Starts the walker's near face half a metre from the sleeper's side, whatever its width: for
    // the plank, 12 / 2 + 1 = 7 m to the left. The upward part puts the walker's centre at 0.5, on
    // the floor, though the plank's own centre is at 0.1.
    SceneObject& walker = Block(before + kLeft * (test.size.x / 2 + 1) + kUp * (0.5f - before.y)).Object();
    walker.Add<Body>(BodySettings{.kinematic = true});
    walker.Add<Walker>();
    RunFor(1);
    EXPECT_GT(Distance(sleeper.Position(), before), 0.3f) << test.sleeper;
    walker.Destroy();
  }
}

// Moves to and fro, or one way, as a figure that breathes, shifts its weight or strikes moves its limbs.
class Mover : public Component {
 public:
  Vec3 sway;         // m, either way
  Vec3 drift;        // m/s
  float period = 3;  // s

 private:
  void WhenStarted() override { origin = Position(); }
  void EachFrame() override {
    time += clocks::Delta();
    // The place is worked out from the origin and the time, not added to the last one, so errors
    // do not build up over the frames. The offset grows from zero, so nothing jumps at the start.
    Object().SetPosition(origin + sway * std::sin(time * 2 * kPi / period) + drift * time);
  }

  Vec3 origin;
  float time = 0;
};

// What stirs beside or beneath a sleeper without pushing it leaves it asleep; what pushes it or lets it down does not.
TEST_F(BodyTest, ASleeperSleepsOnBesideWhatStirsButNotBesideWhatMovesIt) {
  struct Case {
    const char* neighbour;
    Vec3 offset;  // from the sleeper
    Vec3 sway, drift;
    bool moves;
  };
  // In the 3 s that are watched, sinking at 0.03 m/s comes to 0.09 m and lifting at 0.02 m/s to
  // 0.06 m, both past the 0.04 m that counts as moved. Breathing is 3 mm. The striker starts 0.1 m
  // clear and reaches out 0.3 m.
  const Case cases[] = {
      {"breathes beside it", kLeft, kRight * 0.003f, kZero, false},
      {"breathes beneath it", kDown, kUp * 0.003f, kZero, false},
      {"strikes it", kLeft * 1.1f, kRight * 0.3f, kZero, true},
      {"sinks beneath it", kDown, kZero, kDown * 0.03f, true},
      {"lifts it slowly", kDown, kZero, kUp * 0.02f, true},
  };
  Floor();
  float z = 0;
  for (const Case& test : cases) {
    // With the neighbour beneath, the sleeper is put at 2.5 m, which leaves the neighbour's
    // underside 1 m off the floor and free to sink.
    const Vec3 place{0, test.offset.y < 0 ? 2.5f : 0.5f, z += 10};
    SceneObject& neighbour = Block(place + test.offset).Object();
    neighbour.Add<Body>(BodySettings{.kinematic = true});
    Body& sleeper = Crate(place);
    ASSERT_TRUE(RunUntil([&] { return sleeper.IsAsleep(); })) << test.neighbour;
    Mover& mover = neighbour.Add<Mover>();
    mover.sway = test.sway;
    mover.drift = test.drift;
    const Vec3 before = sleeper.Position();
    bool slept = true;
    for (int frame = 0; frame < 180; ++frame) {
      RunFrames();
      slept &= sleeper.IsAsleep();
    }
    EXPECT_EQ(Distance(sleeper.Position(), before) > 0.04f, test.moves) << test.neighbour;
    if (!test.moves) {
      EXPECT_TRUE(slept) << test.neighbour;
    }
  }
}

// What a sleeper merely bears, it bears as firmly as the ground; what is as heavy as it, or would shove it, wakes it.
TEST_F(BodyTest, ASleeperBearsWhatIsSetOnItAndWakesForWhatWouldShoveIt) {
  struct Case {
    const char* load;
    float mass;    // kg, on a sleeper of 20 kg
    float height;  // m, from which it falls
    bool wakes;
  };
  const Case cases[] = {
      {"a parcel set on it", 1, 0.01f, false},
      {"a parcel dropped on it", 1, 0.5f, false},
      {"a crate as heavy set on it", 20, 0.01f, true},
      {"a parcel dropped from high above", 1, 10, true},
  };
  Floor();
  float x = 0;
  for (const Case& test : cases) {
    Body& sleeper = Crate({x += 10, 0.5f, 0}, {.mass = 20});
    ASSERT_TRUE(RunUntil([&] { return sleeper.IsAsleep(); })) << test.load;
    const Vec3 before = sleeper.Position();
    // A load of 0.5 m has its centre 0.25 m above the sleeper's top, itself 0.5 m over the
    // sleeper's centre: hence 0.75, plus the drop. At rest it is at 1 + 0.25 = 1.25.
    const Body& load = Crate(before + kUp * (0.75f + test.height), {.mass = test.mass}, Vec3(0.5f));
    bool slept = true;
    for (int frame = 0; frame < 150; ++frame) {
      RunFrames();
      slept &= sleeper.IsAsleep();
    }
    EXPECT_EQ(slept, !test.wakes) << test.load;
    EXPECT_NEAR(load.Position().y, 1.25, 0.02) << test.load;
    if (slept) {
      // A body that slept throughout was left out of the steps, so not even rounding may have
      // moved it.
      EXPECT_EQ(sleeper.Position(), before) << test.load;
    }
  }
}

TEST_F(BodyTest, TerminalSpeedIsForceOverMassOverDrag) {
  // Makes one step per frame, so the force added once a frame acts in every step. Speed settles
  // where drag undoes the push: 80 / 4 / 2 = 10 m/s.
  clocks::SetStepDelta(kFrame);
  Body& body = Crate(kZero, {.mass = 4, .drag = 2, .gravity = false});
  for (int frame = 0; frame < 400; ++frame) {
    body.AddForce(kRight * 80.f);
    RunFrames();
  }
  EXPECT_TRUE(Near(body.Velocity(), kRight * 10.f, 0.01f));
}

TEST_F(BodyTest, EachForceModeHasItsUnit) {
  // With a mass of 2 and steps of 0.02 s, a unit force gives 1 / 2 * 0.02 = 0.01, an acceleration
  // 0.02, an impulse 1 / 2 and a velocity change 1. The inertia of 2 makes the torques come out
  // alike.
  const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 0.01f},
                                                {ForceMode::Acceleration, 0.02f},
                                                {ForceMode::Impulse, 0.5f},
                                                {ForceMode::VelocityChange, 1}};
  for (const auto& [mode, speed] : speeds) {
    Body& body = Crate(kUp * speed * 1000.f, {.mass = 2, .angularDrag = 0, .gravity = false});
    body.SetInertia(Vec3(2));
    body.AddForce(kRight, mode);
    body.AddTorque(kUp, mode);
    // More than one step fits into three frames, so a force that was not cleared after its first
    // step would show as too much speed.
    RunFrames(3);
    EXPECT_TRUE(Near(body.Velocity(), kRight * speed));
    EXPECT_TRUE(Near(body.AngularVelocity(), kUp * speed));
  }
}

TEST_F(BodyTest, AnExplosionFadesWithDistance) {
  Body &near = Crate({3, 0, 0}, {.gravity = false}), &far = Crate({-20, 0, 0}, {.gravity = false});
  for (Body* body : {&near, &far}) body->AddExplosionForce(8, kZero, 10, 0, ForceMode::VelocityChange);
  RunFrames(2);
  // Distance is taken to the crate's nearest face, 2.5 m away: 8 * (1 - 2.5 / 10) = 6. The other
  // crate is outside the radius of 10.
  EXPECT_TRUE(Near(near.Velocity(), {6, 0, 0}));
  EXPECT_EQ(far.Velocity(), kZero);
}

TEST_F(BodyTest, FrozenAxesHold) {
  Floor({0, 0, 20});
  Body& body = Crate({0, 3, 0});
  body.FreezeRotation(kAllAxes);
  body.FreezePosition({.x = true});
  body.SetAngularVelocity(kOne);
  RunFor(2);
  EXPECT_LT(Angle(body.Rotation(), kNoRotation), 0.1);
  // The floor is tilted by 20 degrees. A crate kept upright at x = 0 touches it with its uphill
  // edge, half a metre along, so its centre is at 0.5 + 0.5 * tan 20 = 0.68.
  EXPECT_TRUE(Near(body.Position(), {0, 0.68f, 0}, 0.05f));
}

TEST_F(BodyTest, ABodyAddedToAChildTakesItsColliderAndGivesItBack) {
  Body& whole = Crate(kZero, {.gravity = false});
  Collider& part = whole.Object().AddChild("Part", {4, 0, 0}).Add<BoxCollider>();
  EXPECT_TRUE(Near(whole.CenterOfMass(), {2, 0, 0}));
  RunFrames(2);

  Body& loose = part.Object().Add<Body>();
  EXPECT_TRUE(Near(whole.CenterOfMass(), kZero));
  EXPECT_EQ(physics::CastRay({{4, 5, 0}, kDown})->body, Ref(loose));
  whole.SetVelocity(kUp);
  RunFor(1);
  EXPECT_NEAR(whole.Position().y, 1, 0.05);
  // The part is still a child of the rising object, yet with a body of its own it falls freely:
  // 9.81 / 2 = 4.9 m in a second.
  EXPECT_NEAR(part.Position().y, -4.9, 0.2);

  loose.DestroyComponent();
  RunFrames();
  EXPECT_EQ(part.AttachedBody(), Ref(whole));
  // Just x is compared, since the part has dropped far below by now and pulls the centre of mass
  // down with it.
  EXPECT_NEAR(whole.CenterOfMass().x, 2, 0.001);
}

TEST_F(BodyTest, AKinematicMoveCarriesAndPushes) {
  Floor();
  Body& platform = Crate({0, 0.5f, 0}, {.kinematic = true}, {4, 1, 4});
  Body &rider = Crate({0, 1.5f, 0}), &inTheWay = Crate({3, 0.5f, 0});
  RunFor(2);
  for (int frame = 0; frame < 180; ++frame) {
    // The target is counted from the solver's pose, so asking again before a step has run changes
    // nothing. The 180 frames hold 150 steps of 0.02 s, which take the platform 3 m: its edge goes
    // from 2 to 5 and the crate before it to 5.5.
    platform.MoveTo(platform.SolverPose().position + kRight * 0.02f);
    RunFrames();
  }
  EXPECT_TRUE(Near(rider.Position(), {3, 1.5f, 0}, 0.2f));
  EXPECT_NEAR(inTheWay.Position().x, 5.5, 0.1);
}

TEST_F(BodyTest, AKinematicMovePushesWhatItMeetsAndPassesThroughTheRest) {
  constexpr int kPlatformLayer = 5, kApartLayer = 7;
  physics::SetLayersCollide(kPlatformLayer, kApartLayer, false);
  Floor();
  Body& platform = Crate({0, 0.5f, 0}, {.kinematic = true}, {4, 1, 4});
  platform.Object().SetLayer(kPlatformLayer);
  const Body& inTheWay = Crate({3, 0.5f, 0});
  Body& apart = Crate({3, 0.5f, 1.5f});
  apart.Object().SetLayer(kApartLayer);
  RunFor(2);
  for (int frame = 0; frame < 180; ++frame) {
    platform.MoveTo(platform.SolverPose().position + kRight * 0.02f);
    RunFrames();
  }
  EXPECT_NEAR(inTheWay.Position().x, 5.5, 0.1);
  EXPECT_TRUE(Near(apart.Position(), {3, 0.5f, 1.5f}, 0.01f));
}

// Resting on a platform that only its own layer meets, a crate that changes layer falls through it, and then the floor
// holds it, or not, by the layer that it now has.
TEST_F(BodyTest, ALayerChangedWhileABodyRestsTakesEffect) {
  constexpr int kGhostLayer = 4, kApartLayer = 7;
  physics::SetLayersCollide(kDefaultLayer, kGhostLayer, false);
  // Once this is set, the third layer meets neither the ghost block nor the floor, so a crate
  // moved to it falls on: about 20 m in 2 s, well past -10.
  for (const int other : {kDefaultLayer, kGhostLayer}) physics::SetLayersCollide(other, kApartLayer, false);
  Floor();
  float x = 0;
  for (const auto& [layer, height] : {std::pair(kDefaultLayer, 0.5f), std::pair(kApartLayer, -10.f)}) {
    Block({x += 3, 0.5f, 0}).Object().SetLayer(kGhostLayer);
    Body& crate = Crate({x, 1.5f, 0});
    crate.Object().SetLayer(kGhostLayer);
    RunFor(2);
    ASSERT_TRUE(crate.IsAsleep()) << layer;
    crate.Object().SetLayer(layer);
    RunFor(2);
    if (height > 0) {
      EXPECT_NEAR(crate.Position().y, height, 0.05) << layer;
    } else {
      EXPECT_LT(crate.Position().y, height) << layer;
    }
  }
}

// A kinematic body that holds a dynamic one is in the solver with nothing to collide with; made dynamic, it falls and
// rests on the floor, which lets what it holds through.
TEST_F(BodyTest, AKinematicBodyThatHoldsAnotherMeetsTheFloorWhenMadeDynamic) {
  constexpr int kGhostLayer = 4;
  physics::SetLayersCollide(kDefaultLayer, kGhostLayer, false);
  Floor();
  Body& holder = Crate({0, 3, 0}, {.kinematic = true});
  Body& held = Crate({0, 3, 1.5f}, {.mass = 0.1f}, Vec3(0.5f));
  held.Object().SetLayer(kGhostLayer);
  HingeJoint& hinge = held.Object().Add<HingeJoint>();
  hinge.connectedBody = holder;
  hinge.anchor = kBack * 1.5f;
  RunFor(1);
  ASSERT_GT(held.Position().y, 2);
  holder.SetKinematic(false);
  RunFor(4);
  EXPECT_NEAR(holder.Position().y, 0.5, 0.02);
}

TEST_F(BodyTest, ThingsRestOnEveryKindOfGroundHoweverHardTheyLand) {
  Hills([](Vec2) { return 0.f; });
  SceneObject& roof = ObjectAt({100, -0.5f, 0});
  roof.SetLocalScale({20, 1, 20});
  roof.Add<MeshCollider>(CubeMesh());
  // At 150 m/s a step of 0.02 s covers 3 m, 150 times the thickness of this slab, so a body tested
  // just at the ends of its steps would pass through.
  Block({200, -0.01f, 0}, {20, 0.02f, 20});
  Crate({300, -0.01f, 0}, {.kinematic = true}, {20, 0.02f, 20});
  Refs<Body> bodies;
  for (const float x : {0.f, 100.f, 200.f, 300.f}) {
    bodies.push_back(ObjectAt({x, 5, -3}, {0, 0, 90}).Add<CapsuleCollider>().Object().Add<Body>());
    bodies.push_back(ObjectAt({x, 5, 0}).Add<SphereCollider>().Object().Add<Body>());
    bodies.push_back(ObjectAt({x, 5, 3}).Add<MeshCollider>(CubeMesh()).Object().Add<Body>());
    bodies.push_back(Crate({x, 5, 6}));
  }
  for (const Ref<Body> body : bodies) body->SetVelocity(kDown * 150.f);
  RunFor(6);
  for (const Ref<Body> body : bodies)
    EXPECT_NEAR(body->Position().y, 0.5, 0.06) << body->Position().x << " " << body->Position().z;
}

TEST_F(BodyTest, ACapsuleLiesAcrossARailAndACrateLiesOnCapsules) {
  Block({0, 0, 0}, {0.2f, 1, 5});
  Body& log = ObjectAt({0, 1, 0}).Add<CapsuleCollider>(0.1f, 2, kZero, Axis::X).Object().Add<Body>();
  for (const float x : {9.7f, 10.3f}) ObjectAt({x, 0, 0}).Add<CapsuleCollider>(0.1f, 0.8f, kZero, Axis::Z);
  Body& crate = Crate({10, 1, 0});
  crate.Object().AddChild("Lid", kUp).Add<BoxCollider>();
  RunFor(4);
  // The rail's top is at 0.5 and the log's radius is 0.1, hence 0.6. The crate lies on capsules
  // that reach 0.1 above zero, so its centre is at 0.1 + 0.5.
  EXPECT_TRUE(Near(log.Position(), {0, 0.6f, 0}, 0.05f));
  EXPECT_TRUE(Near(crate.Position(), {10, 0.6f, 0}, 0.05f));
}

// Colliders of one form share what the solver knows of it, so each kind is tried in pairs, one of which grows.
TEST_F(BodyTest, OfTwoAlikeTheOneThatIsRescaledAloneChanges) {
  Floor();
  const std::vector<std::function<void(SceneObject&)>> kinds = {
      [](SceneObject& object) { object.Add<BoxCollider>(); },
      [](SceneObject& object) { object.Add<SphereCollider>(); },
      [](SceneObject& object) { object.Add<MeshCollider>(CubeMesh(), true); },
  };
  std::vector<std::pair<Ref<Body>, Ref<Body>>> pairs;
  for (int kind = 0; kind < Count(kinds); ++kind) {
    auto& [same, grown] = pairs.emplace_back();
    for (Ref<Body>* body : {&same, &grown}) {
      SceneObject& object = ObjectAt(Vec3(kind * 5, 0.5f, body == &same ? 0 : 5));
      kinds[kind](object);
      *body = object.Add<Body>();
    }
  }
  RunFor(1);
  for (const auto& [same, grown] : pairs) grown->Object().SetLocalScale(Vec3(2));
  RunFor(2);
  for (const auto& [same, grown] : pairs) {
    EXPECT_NEAR(same->Position().y, 0.5, 0.03) << same->Position().x;
    EXPECT_NEAR(grown->Position().y, 1, 0.03) << grown->Position().x;
  }
}

// A crate on either board of a shelf, of two layers, some kept from one board by a pair that is ignored.
TEST_F(BodyTest, ACrateMeetsOnlyThePartsOfABodyThatItMayMeet) {
  constexpr int kApartLayer = 6, kGhostLayer = 9;
  physics::SetLayersCollide(kApartLayer, kGhostLayer, false);
  Floor();
  SceneObject& shelf = ObjectAt({0, 0.25f, 0});
  BoxCollider &ghostBoard = shelf.AddChild("Ghost", {-2, 0, 0}).Add<BoxCollider>(Vec3(2, 0.5f, 6)),
              &board = shelf.AddChild("Board", {2, 0, 0}).Add<BoxCollider>(Vec3(2, 0.5f, 6));
  ghostBoard.Object().SetLayer(kGhostLayer);
  shelf.Add<Body>(BodySettings{.mass = 50});
  struct Case {
    float x;
    int layer;
    bool ignored;
    float height;  // where it comes to rest
  };
  const Case cases[] = {
      {-2, kApartLayer, false, 0.5f},
      {-2, kDefaultLayer, false, 1},
      {2, kApartLayer, false, 1},
      {2, kDefaultLayer, true, 0.5f},
  };
  std::vector<Ref<Body>> crates;
  for (int i = 0; i < std::ssize(cases); ++i) {
    // Boards have their tops at 0.25 + 0.25 = 0.5, so a crate held by one rests at 1 and one let
    // through rests at 0.5 on the floor. The z term alternates between -1.5 and 1.5, which keeps
    // the two crates over one board apart.
    Body& crate = Crate({cases[i].x, 2, i % 2 * 3 - 1.5f});
    crate.Object().SetLayer(cases[i].layer);
    if (cases[i].ignored) physics::IgnorePair(*crate.Object().Get<Collider>(), board);
    crates.push_back(crate);
  }
  RunFor(3);
  for (int i = 0; i < std::ssize(cases); ++i) EXPECT_NEAR(crates[i]->Position().y, cases[i].height, 0.03) << i;
}

TEST_F(BodyTest, CratesComeToRestOnUnevenGround) {
  Hills([](Vec2 place) { return std::sin(place.x / 5) * std::cos(place.y / 6); });
  Refs<Body> crates;
  for (int i = 0; i < 100; ++i) {
    crates.push_back(Crate(Vec3(i % 10 * 4, 3, i / 10 * 4), {}, {Random().Range(0.3f, 2.5f), 0.6f, 1}));
    crates.back()->Object().SetRotation(Random().Rotation());
  }
  EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(crates, [](Ref<Body> crate) { return crate->IsAsleep(); }); }));
}

TEST_F(BodyTest, SurfacesDecideSlidingAndBouncing) {
  Floor().SetSurface({.friction = 0, .bounce = 0.8f});
  Body &slider = Crate({0, 0.5f, 0}), &ball = ObjectAt({0, 5.5f, 5}).Add<Body>();
  slider.SetVelocity(kRight * 6.f);
  ball.Object().Add<SphereCollider>().SetSurface({.bounce = 0.8f});
  ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y > 0; }));
  // The ball's underside falls 5 m and arrives at about 9.9 m/s, of which 0.8 is given back: 7.9.
  EXPECT_NEAR(ball.Velocity().y, 8, 0.4);
  RunFor(2);
  // Stopping distance is v * v / (2 * friction * g). The pair's friction comes to 0.3 although the
  // floor alone has 0, so the two surfaces are combined and the crate stops after about 6.1 m.
  EXPECT_NEAR(slider.Position().x, 36 / (2 * 0.3 * 9.81), 0.3);
}

TEST_F(BodyTest, ASurfaceChangedWhileItLiesTakesEffect) {
  BoxCollider& floor = Floor();
  Body& plain = Crate({0, 0.5f, 0});
  Body& lidded = Crate({0, 0.5f, 5});
  lidded.Object().AddChild("Lid", kUp * 0.75f).Add<BoxCollider>(Vec3(1, 0.5f, 1));
  RunFor(1);
  floor.SetSurface({.friction = 0});
  for (Body* crate : {&plain, &lidded}) {
    // Surfaces belong to colliders, so the lid is set as well as the crate under it. With floor
    // and crates at 0, the contacts already made must let the crates glide 6 m in a second.
    for (const Ref<Collider> part : crate->Object().GetAllInChildren<Collider>()) part->SetSurface({.friction = 0});
    crate->SetVelocity(kRight * 6.f);
  }
  RunFor(1);
  EXPECT_NEAR(plain.Position().x, 6, 0.2);
  EXPECT_NEAR(lidded.Position().x, 6, 0.2);
}

TEST_F(BodyTest, FastBulletsAllHitAThinWallAndALimb) {
  constexpr int kBulletLayer = 11;
  physics::SetLayersCollide(kBulletLayer, kBulletLayer, false);
  Block({0, 0, 30}, {4, 4, 0.02f});
  ObjectAt({10, 0, 30}).Add<CapsuleCollider>(0.05f, 0.4f).Object().Add<Body>(BodySettings{.kinematic = true});
  for (const float x : {0.f, 10.f}) {
    int hits = 0;
    for (int shot = 0; shot < 500; ++shot) {
      // The spread keeps to the capsule, whose radius is 0.05 and whose straight part is 0.4 - 2 *
      // 0.05 = 0.3 long, so no shot is aimed to miss. Varied starts in z put the crossing at
      // different points of a step.
      SceneObject& bullet =
          ObjectAt({x + Random().Range(-0.05f, 0.05f), Random().Range(-0.15f, 0.15f), Random().Range(0, 20)});
      bullet.SetLayer(kBulletLayer);
      bullet.Add<BoxCollider>(Vec3(0.02f, 0.02f, 0.1f));
      // At 400 m/s a step of 0.02 s carries the bullet 8 m, far past a wall of 2 cm, so the hit
      // relies on the continuous setting.
      bullet.Add<Body>(BodySettings{.mass = 0.01f, .gravity = false, .continuous = true}).SetVelocity(kForward * 400.f);
      bullet.Add<Witness>().onBegin = [&](SceneObject&) {
        ++hits;
        bullet.SetActive(false);
      };
      if (shot % 10 == 0) RunFrames();
    }
    RunFor(0.5);
    EXPECT_EQ(hits, 500) << x;
  }
}

TEST_F(BodyTest, InterpolationIsEvenAndATeleportLeavesNoStreak) {
  class Rig : public StepInterpolation {
    void EachStep() override { Object().MoveBy(kRight * 6.f * clocks::Delta()); }
  };
  Body& body = Crate(kZero, {.gravity = false, .interpolated = true});
  body.SetVelocity(kRight * 6.f);
  for (SceneObject* object : {&body.Object(), &ObjectAt(kZero).Add<Rig>().Object()}) {
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
      const float before = object->Position().x;
      RunFrames();
      // 6 m/s is 0.1 m a frame. Steps are 0.12 m and do not fall evenly on frames, so the raw pose
      // would advance by 0.12 in some frames and by nothing in others.
      EXPECT_NEAR(object->Position().x - before, 0.1, 0.001);
      // Searches find the crate where it is shown, not where its step left it.
      if (object != &body.Object()) continue;
      // Rays 2 cm to either side of the shown edge tell it from the step's pose, which can be up
      // to 0.12 m away.
      const float edge = object->Position().x + 0.5f;
      EXPECT_TRUE(physics::CastRay({{edge - 0.02f, 2, 0}, kDown})) << frame;
      EXPECT_FALSE(physics::CastRay({{edge + 0.02f, 2, 0}, kDown})) << frame;
    }
    object->SetPosition({1000, 0, 0});
    RunFrames();
    EXPECT_NEAR(object->Position().x, 1000, 0.13);
  }
}

TEST_F(BodyTest, ShiftingTheWholeWorldDisturbsNothing) {
  SceneObject &floor = Floor().Object(), &crate = Crate({0, 0.5f, 0}).Object();
  RunFor(2);
  for (SceneObject* object : {&floor, &crate}) object->MoveBy({3000, -500, 0});
  RunFor(2);
  EXPECT_TRUE(Near(crate.Position(), {3000, -499.5f, 0}, 0.01f));
}

TEST_F(BodyTest, ValuesThatAreNotFiniteAreRefused) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  Floor();
  Body& body = Crate({0, 1, 0});
  body.AddForce(Vec3(kNan));
  body.AddForceAt(kUp, Vec3(kInfinity));
  body.AddTorque(Vec3(kInfinity));
  body.AddExplosionForce(kNan, kZero, 1);
  body.SetVelocity(Vec3(kNan));
  body.SetAngularVelocity(Vec3(kNan));
  body.SetMass(kInfinity);
  body.SetCenterOfMass(Vec3(kNan));
  body.MoveTo(Vec3(kNan));
  body.Object().Add<SphereCollider>(0.1f).SetRadius(kNan);
  // The ten calls above each get a value that is not finite and report one error; the crate must
  // then behave as if none had been made.
  EXPECT_EQ(TakeErrors("not finite"), 10);
  RunFor(2);
  EXPECT_TRUE(Near(body.Position(), {0, 0.5f, 0}, 0.01f));
}

TEST_F(BodyTest, EmptyShapesAreHarmless) {
  Floor();
  Crate({0, 1, 0}, {}, kZero);
  Crate({2, 1, 0}, {.mass = 0}).Object().SetLocalScale(kZero);
  ObjectAt({4, 1, 0}).Add<MeshCollider>(MakeAsset(Mesh{})).Object().Add<Body>();
  ObjectAt({6, 1, 0}).Add<MeshCollider>();
  ObjectAt({8, 1, 0}).Add<CapsuleCollider>(0, 0).Object().Add<Body>();
  ObjectAt(kZero).Add<Terrain>(nullptr);
  RunFor(2);
  EXPECT_TRUE(physics::CastRay({{6, 5, 0}, kDown}));
}

TEST(DeterminismTest, TwoRunsFromOneSeedEndAlike) {
  // Lives outside the runs, so the second starts with the first one's 20 blocks still held and
  // asks for other sizes: its first is 20 * 97 % 1500 = 440 bytes against 0.
  std::vector<std::unique_ptr<char[]>> clutter;
  const auto run = [&] {
    // The world lasts for one run, so the second starts afresh from the same seed and must draw
    // the same random numbers.
    World world(7);
    Hills([](Vec2 place) { return std::sin(place.x / 3); });
    SceneObject& all = Prototype("Dummy", [](SceneObject& root) { dummy::AddLimbs(root, false); });
    Refs<SceneObject> things;
    for (int i = 0; i < 20; ++i) {
      // Memory that lies elsewhere in each run must make no difference.
      clutter.push_back(std::make_unique<char[]>(clutter.size() * 97 % 1500));
      things.push_back(Crate(Random().InSphere() * 2.f + kUp * (4.f + i)).Object());
      if (i % 3 == 0) things.push_back(Instantiate(all, {Random().InSphere() + kUp * (4.f + i)})->Child(0));
    }
    for (int frame = 0; frame < 240; ++frame) world.RunFrame(1.0 / 60);
    std::vector<Vec3> places;
    for (const Ref<SceneObject> thing : things) places.push_back(thing->Position());
    return places;
  };
  const std::vector<Vec3> first = run();
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace engine
