/*
 * Checks which contact and overlap callbacks reach which components, and how often, as bodies
 * move, sleep, change layer or are destroyed. A typical test builds a scene, adds Witness
 * components that record what they are told, advances the world with RunFor or RunFrames and
 * compares the records. Counts in a witness add up from when it joins, so a test that measures one
 * stage takes a baseline first.
 */
#include "tests/engine/physics/physics_test.h"
#include "tests/support/dummy.h"

namespace engine {
namespace {

using PhysicsEventTest = WorldTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(PhysicsEventTest, AContactIsToldToEachSideAsItSeesIt) {
  Collider& floor = Floor();
  Body& body = ObjectAt({0, 0.6f, 0}).Add<Body>(BodySettings{.mass = 3, .gravity = false});
  // Only the foot, whose underside starts 0.1 above the floor, can land, so the reported own
  // collider shows whether the child that touched was picked rather than the first one.
  body.Object().AddChild("Top", kUp).Add<BoxCollider>();
  Collider& foot = body.Object().AddChild("Foot").Add<BoxCollider>();
  Witness &below = floor.Object().Add<Witness>(), &above = body.Object().Add<Witness>();
  // A disabled component is still told of contacts, as the checks on this witness require.
  above.SetEnabled(false);
  body.SetVelocity(kDown * 5.f);
  RunFor(0.1);

  ASSERT_THAT(above.begun, SizeIs(1));
  const Contact& landing = above.begun[0];
  EXPECT_EQ(landing.collider, Ref(floor));
  EXPECT_EQ(landing.points.at(0).ownCollider, Ref(foot));
  EXPECT_TRUE(Near(landing.points[0].normal, kUp));
  // As the body sees it, the floor comes up at 5, and stopping a mass of 3 at that speed takes an
  // impulse of 3 * 5 = 15.
  EXPECT_TRUE(Near(landing.relativeVelocity, kUp * 5.f));
  EXPECT_TRUE(Near(landing.impulse, kUp * 15.f, 1.5f));
  ASSERT_THAT(below.begun, SizeIs(1));
  EXPECT_EQ(below.begun[0].collider, Ref(foot));
  // The collider named is the child that touched, but the object is the one that owns the body.
  EXPECT_EQ(below.begun[0].object, Ref(body.Object()));
  EXPECT_TRUE(Near(below.begun[0].points.at(0).normal, kDown));

  EXPECT_GT(above.contactStays, 0);
  body.SetVelocity(kUp * 5.f);
  RunFor(0.2);
  EXPECT_EQ(above.contactEnds, 1);
  EXPECT_EQ(below.contactEnds, 1);
}

// A sleeper's touches are kept from step to step without being looked at, and must still end when the other side goes.
TEST_F(PhysicsEventTest, ASleepersContactHearsNoStayAndEndsOnceWhenItsSupportGoes) {
  const Collider& floor = Floor();
  float x = 0;
  for (const bool moved : {true, false}) {
    Body& support = Crate({x += 5, 0.5f, 0});
    Body& sleeper = Crate({x, 1.5f, 0});
    const Witness& witness = sleeper.Object().Add<Witness>();
    ASSERT_TRUE(RunUntil([&] { return support.IsAsleep() && sleeper.IsAsleep(); }));
    ASSERT_THAT(witness.begun, SizeIs(1));
    // Stays add up until the stack sleeps; from here the number must stand still although the
    // crates still touch.
    const int stays = witness.contactStays;
    // Someone else begins to listen, which makes every pair be looked at again.
    ObjectAt({-20, 0, 0}).Add<Witness>();
    RunFor(1);
    EXPECT_EQ(witness.contactStays, stays);
    EXPECT_THAT(witness.begun, SizeIs(1));
    EXPECT_EQ(witness.contactEnds, 0);
    if (moved) {
      // Three units back takes the crate wholly out from under the sleeper; the other round leaves
      // it there but no longer solid. Either way the sleeper must wake and fall, which gives the
      // second beginning, with the floor.
      support.Object().MoveBy(kBack * 3.f);
    } else {
      support.Object().Get<Collider>()->SetTrigger();
    }
    RunFor(0.05);
    EXPECT_EQ(witness.contactEnds, 1) << moved;
    RunFor(1);
    EXPECT_EQ(witness.contactEnds, 1) << moved;
    ASSERT_THAT(witness.begun, SizeIs(2));
    EXPECT_EQ(witness.begun[1].object, Ref(floor.Object())) << moved;
  }
}

// What a class ignores is known before anything is told, which must not mistake a listener that hides its handler.
TEST_F(PhysicsEventTest, AClassThatListensOnlyForEndsHearsThem) {
  struct EndsOnly : Component {
    int ends = 0;

   private:
    // The override is private and Heir declares nothing itself, so a listener has to be recognised
    // despite the access level and through inheritance.
    void WhenContactEnds(const Contact&) override { ++ends; }
  };
  struct Heir : EndsOnly {};
  Floor();
  Body& body = ObjectAt({0, 0.6f, 0}).Add<Body>(BodySettings{.gravity = false});
  body.Object().Add<BoxCollider>();
  const EndsOnly& own = body.Object().Add<EndsOnly>();
  const Heir& inherited = body.Object().Add<Heir>();
  body.SetVelocity(kDown * 5.f);
  RunFor(0.1);
  body.SetVelocity(kUp * 5.f);
  RunFor(0.2);
  EXPECT_EQ(own.ends, 1);
  EXPECT_EQ(inherited.ends, 1);
}

TEST_F(PhysicsEventTest, APartMayLeaveItsBodyWhileItIsBeingDestroyed) {
  struct Deserter : Component {
    void WhenDisabled() override {
      // Runs in the midst of the part's destruction. The box was added after this component, and
      // the query still has to find it at height 5 although the part has just left the body; the
      // crate at the origin is too far away to be found.
      Object().SetParent(nullptr);
      EXPECT_THAT(physics::OverlapSphere(kUp * 5.f, 0.1f), SizeIs(1));
    }
  };
  SceneObject& part = Crate(kZero, {.gravity = false}).Object().AddChild("Part", kUp * 5.f);
  part.Add<Deserter>();
  part.Add<BoxCollider>();
  RunFor(0.1);
  part.Destroy();
  RunFor(0.1);
}

TEST_F(PhysicsEventTest, ASleeperStillGetsItsOverlaps) {
  Collider& floor = Floor();
  Body& body = Crate({0, 0.5f, 0});
  Witness& onBody = body.Object().Add<Witness>();
  // The sphere reaches below the floor's surface. Its overlap is told to the child's witness and
  // to the one on the body's object, and neither hears of the crate that carries it.
  Witness& onTrigger = body.Object().AddChild("Feeler").Add<SphereCollider>(1).SetTrigger().Object().Add<Witness>();
  ASSERT_TRUE(RunUntil([&] { return body.IsAsleep(); }));
  // Stays from before the body slept are dropped, so that what remains is one per physics step,
  // about 50 in a second.
  onTrigger.overlapStays = 0;
  RunFor(1);
  EXPECT_NEAR(onTrigger.overlapStays, 50, 1);
  EXPECT_THAT(onTrigger.entered, ElementsAre(Ref(floor)));
  EXPECT_THAT(onBody.entered, ElementsAre(Ref(floor)));
}

// A trigger that lies still remembers what it found, which must not hide what comes, goes or begins to listen.
TEST_F(PhysicsEventTest, ASleepingTriggerSeesWhatComesAndGoes) {
  Floor();
  Body& body = Crate({0, 0.5f, 0});
  Witness& onTrigger = body.Object().AddChild("Feeler").Add<SphereCollider>(2).SetTrigger().Object().Add<Witness>();
  Collider& visitor = Block({6, 0.5f, 0});
  visitor.Object().Add<Body>(BodySettings{.kinematic = true});
  Collider& dormant = Block({0, 0.5f, 1.5f});
  dormant.SetEnabled(false);
  ASSERT_TRUE(RunUntil([&] { return body.IsAsleep(); }));
  const size_t found = onTrigger.entered.size();

  visitor.Object().SetPosition({1.5f, 0.5f, 0});
  RunFor(0.1);
  EXPECT_THAT(onTrigger.entered, testing::Contains(Ref(visitor)));
  visitor.Object().SetPosition({6, 0.5f, 0});
  RunFor(0.1);
  EXPECT_THAT(onTrigger.left, testing::Contains(Ref(visitor)));
  dormant.SetEnabled(true);
  RunFor(0.1);
  EXPECT_THAT(onTrigger.entered, testing::Contains(Ref(dormant)));
  // Just the visitor and the dormant block are added: what was found before must not be told as
  // entering again.
  EXPECT_EQ(onTrigger.entered.size(), found + 2);
  EXPECT_TRUE(body.IsAsleep());

  // Nobody listened to this pair, so it was never tested; now somebody does.
  Body& quiet = Crate({10, 0.5f, 0});
  Collider& unheard = quiet.Object().AddChild("Feeler").Add<SphereCollider>(2).SetTrigger();
  Collider& bystander = Block({11.5f, 0.5f, 0});
  ASSERT_TRUE(RunUntil([&] { return quiet.IsAsleep(); }));
  Witness& late = bystander.Object().Add<Witness>();
  RunFor(0.1);
  EXPECT_THAT(late.entered, ElementsAre(Ref(unheard)));
}

// Hears each stay, and on the third takes on a witness, which is told of that stay too.
class Recruiter : public Component {
 public:
  int stays = 0;
  Ref<Witness> recruit;

 protected:
  void WhileOverlapping(Collider&) override {
    if (++stays == 3) recruit = Object().Add<Witness>();
  }
};

// A pair that lies still is told to whoever hears it now: to one that joins, even in the middle of telling it, and
// to one that is switched off.
TEST_F(PhysicsEventTest, AStillPairIsToldToWhoeverHearsItNow) {
  Floor();
  Body& body = Crate({0, 0.5f, 0}, {.kinematic = true});
  body.Object().AddChild("Feeler").Add<SphereCollider>(1).SetTrigger();
  Recruiter& recruiter = body.Object().Add<Recruiter>();
  RunFor(0.2);
  ASSERT_GT(recruiter.stays, 3);
  ASSERT_TRUE(recruiter.recruit);
  // The recruit misses the first two stays but gets the third, so 10 stays on the recruiter mean 8
  // on the recruit.
  EXPECT_EQ(recruiter.recruit->overlapStays, recruiter.stays - 2);

  recruiter.SetEnabled(false);
  const int stays = recruiter.stays, recruited = recruiter.recruit->overlapStays;
  Witness& late = body.Object().Add<Witness>();
  RunFor(0.2);
  EXPECT_GT(late.overlapStays, 0);
  EXPECT_EQ(recruiter.stays - stays, late.overlapStays);
  EXPECT_EQ(recruiter.recruit->overlapStays - recruited, late.overlapStays);
}

// One that is left out of stays still hears overlaps begin and end, while the others on its object hear their stays;
// brought back, or switched off and on, it hears stays again, on a pair that lay still meanwhile too.
TEST_F(PhysicsEventTest, OneLeftOutOfStaysHearsOnlyBeginningsAndEnds) {
  Floor();
  Body& body = Crate({0, 0.5f, 0}, {.kinematic = true});
  body.Object().AddChild("Feeler").Add<SphereCollider>(1).SetTrigger();
  Witness& dozing = body.Object().Add<Witness>();
  Collider& visitor = Block({6, 0.5f, 0});
  RunFor(0.1);
  ASSERT_GT(dozing.overlapStays, 0);
  dozing.PassOver(Callback::OverlapStays);
  const int stays = dozing.overlapStays;
  visitor.Object().SetPosition({1.5f, 0.5f, 0});
  RunFor(0.2);
  EXPECT_THAT(dozing.entered, testing::Contains(Ref(visitor)));
  EXPECT_EQ(dozing.overlapStays, stays);

  // Being passed over concerns one component: this one, on the same object, gets the stays that
  // the first does not.
  const Witness& awake = body.Object().Add<Witness>();
  RunFor(0.2);
  EXPECT_GT(awake.overlapStays, 0);
  EXPECT_EQ(dozing.overlapStays, stays);
  const int heardAlone = awake.overlapStays;
  dozing.BringBack(Callback::OverlapStays);
  RunFor(0.2);
  EXPECT_EQ(dozing.overlapStays - stays, awake.overlapStays - heardAlone);
  EXPECT_GT(dozing.overlapStays, stays);

  dozing.PassOver(Callback::OverlapStays);
  dozing.SetEnabled(false);
  // Switching off and on cancels PassOver, so from here both witnesses must count alike without a
  // call to BringBack.
  dozing.SetEnabled(true);
  const int before = dozing.overlapStays, heard = awake.overlapStays;
  visitor.Object().SetPosition({6, 0.5f, 0});
  RunFor(0.2);
  EXPECT_THAT(dozing.left, testing::Contains(Ref(visitor)));
  EXPECT_EQ(dozing.overlapStays - before, awake.overlapStays - heard);
}

// Where nothing else changes, a trigger still looks again when it is told to disregard a layer, or moves.
TEST_F(PhysicsEventTest, WhereNothingElseChangesATriggerStillSeesItsOwnChanges) {
  constexpr int kOtherLayer = 5;
  Body& body = Crate(kZero, {.kinematic = true});
  Collider& trigger = body.Object().AddChild("Feeler").Add<SphereCollider>(2).SetTrigger();
  Witness& witness = body.Object().Add<Witness>();
  Collider& block = Block({1.5f, 0, 0});
  block.Object().SetLayer(kOtherLayer);
  RunFor(0.2);
  ASSERT_THAT(witness.entered, ElementsAre(Ref(block)));

  physics::Disregard(trigger, LayerMask::Of(kOtherLayer), nullptr);
  RunFor(0.1);
  EXPECT_THAT(witness.left, ElementsAre(Ref(block)));
  // The empty mask replaces the one set before, so the block enters a second time.
  physics::Disregard(trigger, {}, nullptr);
  RunFor(0.1);
  EXPECT_THAT(witness.entered, SizeIs(2));

  // It moves on a layer that it does not meet.
  constexpr int kOwnLayer = 6;
  trigger.Object().SetLayer(kOwnLayer);
  physics::SetLayersCollide(kOwnLayer, kOwnLayer, false);
  RunFor(0.1);
  // Still one end: layer 6 is cut off just from itself and goes on meeting the block on layer 5.
  ASSERT_THAT(witness.left, SizeIs(1));
  trigger.Object().MoveBy(kDown * 10.f);
  RunFor(0.1);
  EXPECT_THAT(witness.left, SizeIs(2));
}

TEST_F(PhysicsEventTest, SwitchingAColliderBeginsItsOverlapsAgainButRescalingDoesNot) {
  Collider& trigger = Block(kZero).SetTrigger();
  Witness& witness = trigger.Object().Add<Witness>();
  Body& body = Crate(kZero, {.kinematic = true});
  RunFor(0.1);
  // At scale 0 the trigger shrinks to its centre, which still lies in the crate, and at 3 it
  // surrounds the crate; the pair has to last through both.
  for (const float scale : {0.f, 3.f}) {
    trigger.Object().SetLocalScale(Vec3(scale));
    RunFor(0.1);
  }
  EXPECT_THAT(witness.entered, SizeIs(1));

  trigger.SetEnabled(false);
  // Off and on with no step between gives a second beginning but no end, so a listener cannot rely
  // on the two balancing.
  trigger.SetEnabled(true);
  RunFor(0.1);
  EXPECT_THAT(witness.entered, SizeIs(2));
  EXPECT_THAT(witness.left, IsEmpty());

  body.Object().MoveBy(kUp * 5.f);
  RunFor(0.1);
  EXPECT_THAT(witness.left, SizeIs(1));
}

TEST_F(PhysicsEventTest, ATriggerNeedsABodyOnOneSideAndThenMeetsAnything) {
  Hills([](Vec2) { return 0.f; });
  ObjectAt(kRight).Add<MeshCollider>(CubeMesh());
  Block(kLeft).SetTrigger();
  Witness& witness = ObjectAt(kZero).Add<SphereCollider>(1).SetTrigger().Object().Add<Witness>();
  RunFor(0.1);
  EXPECT_THAT(witness.entered, IsEmpty());
  // One kinematic body on the listener's own object is enough to make pairs with the terrain, the
  // mesh and the other trigger, none of which has a body.
  witness.Object().Add<Body>(BodySettings{.kinematic = true});
  RunFor(0.1);
  EXPECT_THAT(witness.entered, SizeIs(3));
}

TEST_F(PhysicsEventTest, LayersAndIgnoredPairsHoldForEachColliderOfABody) {
  constexpr int kGhostLayer = 4;
  Collider& floor = Floor();
  Body& body = Crate({0, 2.5f, 0});
  Collider& upper = body.Object().AddChild("Upper", kDown).Add<BoxCollider>();
  // The boxes sit 0, 1 and 2 below the body's position. It therefore rests at 2.5 on the lowest,
  // at 1.5 on the middle one once layer 4 is cut off, and at 0.5 on its own box when the middle
  // one ignores the floor as well.
  body.Object().AddChild("Lower", kDown * 2.f).Add<BoxCollider>().Object().SetLayer(kGhostLayer);
  RunFor(2);
  EXPECT_NEAR(body.Position().y, 2.5, 0.02);
  physics::SetLayersCollide(kDefaultLayer, kGhostLayer, false);
  RunFor(2);
  EXPECT_NEAR(body.Position().y, 1.5, 0.02);
  physics::IgnorePair(upper, floor);
  RunFor(2);
  EXPECT_NEAR(body.Position().y, 0.5, 0.02);
}

// Enough triggers move at once for their searches to be shared out among threads; each finds just what it would
// alone, whichever side listens, and a mesh is tested too.
TEST_F(PhysicsEventTest, ManyTriggersMovingAtOnceFindWhatEachWouldAlone) {
  constexpr int kCount = 48;
  constexpr float kSpacing = 3;
  std::vector<SceneObject*> movers;
  std::vector<Collider*> triggers, targets;
  std::vector<Witness*> onTriggers, onTargets;  // null where that side does not listen
  for (int i = 0; i < kCount; ++i) {
    SceneObject& mover = ObjectAt({kSpacing * i, 5, 0});
    mover.Add<Body>(BodySettings{.kinematic = true});
    Collider& trigger = mover.Add<SphereCollider>(1);
    trigger.SetTrigger();
    // A trigger at 3i reaches 3i + 1 and its target begins at 3i + 0.7, so they overlap from the
    // start; the next target begins at 3i + 3.7 and is met only after the move by 3.
    SceneObject& target = ObjectAt({kSpacing * i + 1.2f, 5, 0});
    Collider& collider = i % 3 == 0 ? static_cast<Collider&>(target.Add<MeshCollider>(CubeMesh()))
                                    : static_cast<Collider&>(target.Add<BoxCollider>());
    movers.push_back(&mover);
    triggers.push_back(&trigger);
    targets.push_back(&collider);
    // The two patterns are out of step: over four pairs, first just the trigger listens, then
    // neither side, then both, then just the target.
    onTriggers.push_back(i % 2 == 0 ? &mover.Add<Witness>() : nullptr);
    onTargets.push_back(i % 4 < 2 ? nullptr : &target.Add<Witness>());
  }
  RunFor(0.1);
  for (SceneObject* mover : movers) mover->MoveBy(kRight * kSpacing);
  RunFor(0.1);
  for (int i = 0; i < kCount; ++i) {
    const bool hasNext = i + 1 < kCount;
    if (Witness* witness = onTriggers[i]) {
      if (hasNext) {
        EXPECT_THAT(witness->entered, ElementsAre(Ref(*targets[i]), Ref(*targets[i + 1]))) << i;
      } else {
        EXPECT_THAT(witness->entered, ElementsAre(Ref(*targets[i]))) << i;
      }
      EXPECT_THAT(witness->left, ElementsAre(Ref(*targets[i]))) << i;
    }
    if (Witness* witness = onTargets[i]) {
      if (i > 0) {
        // The trigger from one place back has moved up to this target.
        EXPECT_THAT(witness->entered, ElementsAre(Ref(*triggers[i]), Ref(*triggers[i - 1]))) << i;
      } else {
        EXPECT_THAT(witness->entered, ElementsAre(Ref(*triggers[i]))) << i;
      }
      EXPECT_THAT(witness->left, ElementsAre(Ref(*triggers[i]))) << i;
    }
  }
}

// A few triggers sweep along a row of blocks, each of which holds triggers that stand still, while someone elsewhere
// begins to listen halfway. Every pair that a sweeper passes through begins and ends once, on both sides, and those
// that stand still keep what they found without being told of it again.
TEST_F(PhysicsEventTest, TriggersSweepingPastOthersThatStandStillBeginAndEndEachPairOnce) {
  constexpr int kBlocks = 12;
  // The stride is less than half the radius, so a sweeper does not jump over a still trigger from
  // one frame to the next.
  constexpr float kSpacing = 2, kRadius = 0.12f, kStride = 0.05f;                                 // m, and m a frame
  // Neighbouring rows are 0.15 apart and triggers meet below 0.24, so each still one meets two
  // sweepers, such as 0 with -0.15 and 0.15, while those of the same kind, 0.3 apart, do not meet.
  constexpr float kStillAt[] = {-0.3f, 0, 0.3f}, kSweepingAt[] = {-0.45f, -0.15f, 0.15f, 0.45f};  // z
  const auto trigger = [&](Vec3 position) -> Witness& {
    SceneObject& object = ObjectAt(position);
    object.Add<Body>(BodySettings{.kinematic = true});
    object.Add<SphereCollider>(kRadius).SetTrigger();
    return object.Add<Witness>();
  };
  std::vector<Collider*> blocks;
  std::vector<Witness*> still, sweeping;
  for (int i = 0; i < kBlocks; ++i) {
    blocks.push_back(&Block({kSpacing * i, 5, 0}));
    for (const float z : kStillAt) still.push_back(&trigger({kSpacing * i, 5, z}));
  }
  for (const float z : kSweepingAt) sweeping.push_back(&trigger({-2, 5, z}));
  const auto meets = [&](const Witness& a, const Witness& b) {
    return std::abs(a.Object().Position().z - b.Object().Position().z) < 2 * kRadius;
  };

  // About (2 * 12 + 2) / 0.05 = 520 frames carry the sweepers from x = -2 to 24, past the last
  // block's end at 22.5, so their overlaps have all ended by then.
  const int frames = static_cast<int>((kSpacing * kBlocks + 2) / kStride);
  for (int frame = 0; frame < frames; ++frame) {
    for (Witness* sweeper : sweeping) sweeper->Object().MoveBy(kRight * kStride);
    // By now the sweepers are near x = 11, long past this block, whose still triggers must not be
    // told of it a second time.
    if (frame == frames / 2) blocks.front()->Object().Add<Witness>();
    RunFrames();
  }

  for (size_t i = 0; i < still.size(); ++i) {
    // Still triggers were added three to a block, so number 7 belongs to block 7 / 3 = 2. The
    // block goes in first because the erase below takes out the first entry: the still ones never
    // leave their block.
    Refs<Collider> expected = {Ref(*blocks[i / std::size(kStillAt)])};
    for (const Witness* sweeper : sweeping) {
      if (meets(*still[i], *sweeper)) expected.push_back(Ref(*sweeper->Object().Get<Collider>()));
    }
    EXPECT_THAT(still[i]->entered, testing::UnorderedElementsAreArray(expected)) << i;
    expected.erase(expected.begin());
    EXPECT_THAT(still[i]->left, testing::UnorderedElementsAreArray(expected)) << i;
  }
  for (size_t i = 0; i < sweeping.size(); ++i) {
    Refs<Collider> expected;
    for (Collider* block : blocks) expected.push_back(Ref(*block));
    for (const Witness* other : still) {
      if (meets(*sweeping[i], *other)) expected.push_back(Ref(*other->Object().Get<Collider>()));
    }
    EXPECT_THAT(sweeping[i]->entered, testing::UnorderedElementsAreArray(expected)) << i;
    EXPECT_THAT(sweeping[i]->left, testing::UnorderedElementsAreArray(expected)) << i;
  }
}

TEST_F(PhysicsEventTest, HandlersMayDoAnything) {
  Floor();
  // Each deed changes or queries the scene from inside a contact callback. The last switches off
  // an object that has a body and switches on one that has none, so the floor stays.
  const std::function<void(SceneObject&, SceneObject&)> deeds[] = {
      [](SceneObject& own, SceneObject&) { own.Destroy(); },
      [](SceneObject& own, SceneObject&) { own.SetActive(false); },
      [](SceneObject& own, SceneObject& other) { own.SetParent(other); },
      [](SceneObject& own, SceneObject&) { own.Get<Body>()->SetKinematic(true); },
      [](SceneObject& own, SceneObject&) { own.Get<Body>()->DestroyComponent(); },
      [](SceneObject& own, SceneObject&) { own.Get<Collider>()->SetTrigger(); },
      [](SceneObject& own, SceneObject&) { physics::OverlapSphere(own.Position(), 5); },
      [](SceneObject&, SceneObject& other) { other.SetActive(!other.Get<Body>()); },
  };
  Block({0, 1, 0}, {9, 0.2f, 9}).SetTrigger();
  for (int i = 0; i < 8; ++i) {
    SceneObject& figure =
        Build([](SceneObject& root) { dummy::AddLimbs(root, false); }, Random().InSphere() + kUp * 2.f);
    for (const Ref<Body> limb : figure.GetAllInChildren<Body>()) {
      limb->Object().Add<Witness>().onBegin = [&, limb](SceneObject& other) {
        // An earlier deed may have destroyed the body, which two of the deeds use without a check,
        // so the reference is tested before anything else.
        if (limb && !other.IsWithin(limb->Object()) && Random().Chance(0.3f))
          deeds[Random().Int(0, Count(deeds))](limb->Object(), other);
      };
    }
  }
  // Nothing is compared afterwards; the test is that the simulation gets through these four
  // seconds.
  RunFor(4);
}

}  // namespace
}  // namespace engine
