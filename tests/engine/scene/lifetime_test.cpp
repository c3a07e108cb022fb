/*
 * Checks how objects are built, copied, found, loaded with scenes and destroyed, and what stays
 * valid meanwhile. Most tests let probes write their created, enabled, disabled and destroyed
 * notes into the trace and compare the order. Destruction and scene loads are only queued when
 * asked for, so the tests run frames before they look at the outcome. A Ref reads as false once
 * its target is gone, which is how they tell.
 */
#include "engine/scene/assets.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LifetimeTest = ProbeTest;

// Not a component itself, so a search for it has to find the component that also derives from it.
struct Marked {
  virtual ~Marked() = default;
};
struct Plain : Component {};
struct Special : Plain, Marked {};

TEST_F(LifetimeTest, ATreeWakesWholeAndInTheOrderOfBuilding) {
  Ref<SceneObject> sleeper;
  Build([&](SceneObject& root) {
    root.name = "root";
    // The root's probe is added last, yet the child already finds it on waking: nothing wakes
    // until the whole recipe has run.
    root.AddChild("child").Add<Probe>(trace).on["created"] = [&] { EXPECT_TRUE(root.Get<Probe>()); };
    root.AddChild("off").Add<Probe>(trace).SetEnabled(false);
    sleeper = root.AddChild("sleeper").Add<Probe>(trace).Object();
    sleeper->SetActive(false);
    root.Add<Probe>(trace);
    EXPECT_EQ(Told(), "");
  });
  // A disabled component is created but not enabled, while one on an inactive object isn't even
  // created until the object is first switched on.
  EXPECT_EQ(Told(), "child:created child:enabled off:created Object 1:created Object 1:enabled");

  sleeper->SetActive(true);
  sleeper->SetActive(false);
  sleeper->SetActive(true);
  EXPECT_EQ(Told(), "sleeper:created sleeper:enabled sleeper:disabled sleeper:enabled");
}

TEST_F(LifetimeTest, DestructionComesInOneBatchAtTheEndOfTheFrame) {
  const Ref<Probe> a = NewProbe("a"), b = NewProbe("b");
  // Although a is told first, it is still there when b is told, because references are cut only
  // after the whole batch has had its farewell.
  b->on["destroyed"] = [&] { EXPECT_TRUE(a); };
  Refs<Probe> list{a, b};
  a->Object().Destroy();
  // Destroying twice must not bring a second farewell.
  a->Object().Destroy();
  b->DestroyComponent();
  EXPECT_TRUE(a);

  RunFrames();
  EXPECT_THAT(Told(), testing::EndsWith("b:after a:disabled b:disabled a:destroyed b:destroyed"));
  EXPECT_FALSE(a || b);
  // Only the component of b was destroyed, so its object remains.
  EXPECT_EQ(world.ObjectCount(), 1);

  // A new object may take over the slot of a dead one, and old references must not come alive with
  // it.
  NewProbe("tenant of a freed slot");
  EXPECT_FALSE(a || b);
  // Both references are dead and read as false, but they still differ, so the right entry is taken
  // out.
  EXPECT_TRUE(Remove(list, b));
  EXPECT_THAT(list, ElementsAre(a));
}

TEST_F(LifetimeTest, ADelayedDestructionBelongsToItsTargetAndRunsOnScaledTime) {
  const Ref<SceneObject> object = SceneObject::Create("object");
  object->Destroy(1);
  object->SetActive(false);
  clocks::SetScale(0.5f);
  // One scaled second at half speed takes 2 real seconds: the object is there at 1.9 and gone at
  // 2.1. Being inactive doesn't stop the countdown.
  RunFor(1.9);
  EXPECT_TRUE(object);
  RunFor(0.2);
  EXPECT_FALSE(object);
}

TEST_F(LifetimeTest, FarewellsMayBuildMoveAndDestroy) {
  Probe& doomed = NewProbe("doomed");
  const Ref<SceneObject> bystander = SceneObject::Create("bystander"), adopted = SceneObject::Create("adopted");
  // What is added to a dying object, moved under it or destroyed during its farewell has to go
  // within the same frame, or something would be left in the world.
  doomed.on["destroyed"] = [&] {
    doomed.Object().AddChild("late").Add<Plain>();
    doomed.Object().Add<Plain>();
    adopted->SetParent(doomed.Object());
    bystander->Destroy();
  };
  doomed.Object().Destroy();
  RunFrames();
  EXPECT_EQ(world.ObjectCount(), 0);
  EXPECT_FALSE(Find<Component>(Search::WithInactive));
}

TEST_F(LifetimeTest, AFailureCostsOneCallAndNamesItsPlace) {
  // Following an empty reference throws. The failure ends this one call: the next probe and even
  // the faulty one's own after call still run.
  SceneObject::Create("parent").AddChild("faulty").Add<Probe>(trace).on["frame"] = [] { Ref<Plain>()->Object(); };
  NewProbe("next");
  RunFrames();
  EXPECT_THAT(Told(), HasSubstr("faulty:frame next:frame faulty:after"));
  EXPECT_EQ(TakeErrors("engine::Probe on parent/faulty"), 1);
}

TEST_F(LifetimeTest, SearchesMatchBasesAndInterfacesInAStableOrder) {
  SceneObject& root = SceneObject::Create("root");
  const Ref<Plain> hidden = root.AddChild("hidden").Add<Special>();
  const Ref<Plain> plain = root.AddChild("plain").Add<Plain>();
  const Ref<Plain> special = root.Add<Special>();
  hidden->Object().SetActive(false);
  // A prototype is kept out of the world, so even a search that includes inactive objects must not
  // meet it.
  Prototype("unseen", [](SceneObject& object) { object.Add<Special>(); });

  EXPECT_THAT(FindAll<Plain>(), ElementsAre(plain, special));
  EXPECT_THAT(FindAll<Plain>(Search::WithInactive), ElementsAre(hidden, plain, special));
  // The search over the world follows the order of adding, so plain comes first; the search in the
  // tree starts at the root itself.
  EXPECT_THAT(root.GetAllInChildren<Plain>(), ElementsAre(special, plain));
  EXPECT_EQ(plain->GetInParents<Marked>().As<Plain>(), special);
  EXPECT_FALSE(FindNamed("unseen", Search::WithInactive));
}

TEST_F(LifetimeTest, CopiesRunTheRecipeAndArePlacedBeforeTheyWake) {
  Vec3 wokeAt;
  SceneObject& prototype = Prototype(
      "toy", [&](SceneObject& toy) { toy.Add<Probe>(trace).on["created"] = [&] { wokeAt = toy.Position(); }; });
  RunFrames();
  EXPECT_EQ(Told(), "");

  const Ref<Probe> copy = Instantiate(prototype.Get<Probe>(), {.position = Vec3{1, 2, 3}});
  EXPECT_EQ(wokeAt, Vec3(1, 2, 3));
  copy->Object().name = "renamed";
  // A copy can be copied in turn and hands on its changed name, but an object built by hand has no
  // recipe, so copying it returns nothing and logs an error.
  EXPECT_EQ(Instantiate(copy->Object())->name, "renamed");

  EXPECT_FALSE(Instantiate(SceneObject::Create("handmade")));
  EXPECT_FALSE(assets::LoadTemplate("Nowhere"));
  EXPECT_EQ(TakeErrors("handmade") + TakeErrors("Nowhere"), 2);
}

TEST_F(LifetimeTest, LoadsAreQueuedAnnouncedAndSpareWhatIsKept) {
  for (const char* name : {"first", "second", "extra"}) {
    scenes::Register(name, [this, name](Scene& scene) { scene.Add(name).Add<Probe>(trace); });
  }
  scenes::Load(0);
  RunFrames();
  const Ref<SceneObject> kept = SceneObject::Create("kept");
  kept->KeepAcrossLoads();
  // The listener belongs to a probe of the scene that is being unloaded, so the announcement has
  // to come before that probe is destroyed.
  scenes::Unloading().Listen(*Find<Probe>(), [&](Scene& scene) { trace.push_back("unloading:" + scene.name); });

  scenes::Load("missing");
  scenes::Load("second");
  scenes::Load("extra", LoadMode::Additive);
  // Nothing has changed yet: the loads wait for the next frame and then run in the order they were
  // asked for. The unknown name is reported and doesn't hold up the others.
  EXPECT_THAT(scenes::LoadedNames(), ElementsAre("first"));
  RunFrames();
  EXPECT_THAT(Told(), testing::EndsWith("unloading:first first:disabled first:destroyed second:created second:enabled "
                                        "extra:created extra:enabled"));
  EXPECT_EQ(scenes::Active().name, "second");
  EXPECT_TRUE(kept);
  EXPECT_EQ(TakeErrors("missing"), 1);
}

TEST_F(LifetimeTest, SignalsWalkASnapshotAndForgetDestroyedOwners) {
  Signal<int> signal;
  SceneObject &first = SceneObject::Create("first"), &second = SceneObject::Create("second");
  int sum = 0;
  signal.Listen(first, [&] {
    // Removes itself, adds a successor and throws while the signal is walking its listeners. The
    // successor must not be called in this round, and the second listener still must, so the sum
    // is 1.
    signal.Forget(first);
    signal.Listen(first, [&](int value) { sum += 100 * value; });
    throw std::runtime_error("broken listener");
  });
  signal.Listen(second, [&](int value) { sum += value; });
  signal.Raise(1);
  EXPECT_EQ(sum, 1);
  EXPECT_EQ(TakeErrors("broken listener"), 1);

  second.Destroy();
  RunFrames();
  signal.Raise(2);
  // The second owner is gone, so only the successor adds its 100 * 2 to the 1.
  EXPECT_EQ(sum, 201);
}

TEST_F(LifetimeTest, TransformsSurviveZeroScaleAndRefuseNonsense) {
  SceneObject &parent = SceneObject::Create("parent"), &child = SceneObject::Create("child");
  parent.SetPose({1, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale({2, 3, 4});
  child.SetPosition({5, 6, 7});
  child.SetParent(parent);
  EXPECT_TRUE(Near(child.Position(), {5, 6, 7}));
  // Taking a parent keeps the world pose and size, so the child's local scale must make up for the
  // parent's (2, 3, 4).
  EXPECT_TRUE(Near(child.WorldScale(), kOne));

  // At scale 0 every local position lands on the parent's origin, so no local position can place
  // the child at (9, 9, 9). It must end up at the parent's (1, 0, 0) and not at a division by
  // zero.
  parent.SetLocalScale(kZero);
  child.SetPosition({9, 9, 9});
  child.SetParent(nullptr);
  EXPECT_TRUE(Near(child.Position(), {1, 0, 0}));

  child.SetPosition({kInfinity, 0, 0});
  // An infinite position and a parent from the child's own tree are both refused, each with one
  // error, and the pose stays as it was.
  child.SetParent(child.AddChild("grandchild"));
  EXPECT_TRUE(Near(child.Position(), {1, 0, 0}));
  EXPECT_EQ(TakeErrors(), 2);
}

// The world scale is kept with the world pose once that is read, and must be the same either way, and follow any
// change above.
TEST_F(LifetimeTest, WorldScaleIsTheSameReadBeforeOrAfterThePose) {
  SceneObject& top = SceneObject::Create("top");
  SceneObject& middle = top.AddChild("middle", {1, 2, 3}, {0, 30, 0});
  SceneObject& bottom = middle.AddChild("bottom", {0, 1, 0}, {10, 0, 45});
  bottom.SetLocalScale({0.5f, 1, 2});
  for (const Vec3& scale : {Vec3{2, 2, 2}, Vec3{2, 3, 4}, Vec3{1, 1, 1}, Vec3{0, 1, 1}}) {
    top.SetLocalScale(scale);
    // The turn changes the pose in every round, so a scale kept from the round before would be out
    // of date.
    middle.SetLocalRotation(middle.LocalRotation() * Euler(0, 20, 0));
    const Vec3 unread = bottom.WorldScale(), unreadMiddle = middle.WorldScale();
    // Read for its side effect alone: it works out the world pose, with which the scale is kept
    // from here on.
    bottom.Position();
    EXPECT_EQ(bottom.WorldScale(), unread);
    EXPECT_EQ(middle.WorldScale(), unreadMiddle);
  }
}

TEST(RunLocalTest, IsForgottenWithItsWorld) {
  // The variable is static and outlives both worlds, so the second run counts to 1 only if the
  // value starts afresh with the new world.
  static RunLocal<int> value;
  for (int run = 0; run < 2; ++run) {
    const World world;
    EXPECT_EQ(++*value, 1);
  }
}

}  // namespace
}  // namespace engine
