/*
 * Checks that an object tells its watchers of movement once per reading of its pose, not once per
 * change. A watcher registers as it is created, by plain function or by its own callback, and both
 * ways raise a counter that the test owns. Reading Position arms the notice again, so the tests
 * read, then move, then count.
 */
#include "tests/support/world_test.h"

namespace engine {
namespace {

// Counts the moves that it is told of: through a plain function, as colliders are, or through WhenMoved.
class Watcher : public Component {
 public:
  Watcher(int& told, bool throughFunction) : told(told), throughFunction(throughFunction) {}

 private:
  void WhenCreated() override {
    if (!throughFunction) return WatchMovement();
    // The function gets the counter's address, not the component's, so it needs nothing of the
    // Watcher itself.
    WatchMovement([](void* about) { ++*static_cast<int*>(about); }, &told);
  }
  void WhenMoved() override { ++told; }

  int& told;
  bool throughFunction;
};

using MovementWatchTest = WorldTest;

TEST_F(MovementWatchTest, EachWatcherIsToldOfAMoveOnceUntilThePoseIsRead) {
  // Whether each of an object's watchers is told through a function, in the order that they begin to watch.
  const std::vector<std::vector<bool>> cases = {{true}, {false}, {true, false}, {false, true}, {true, true}};
  for (const std::vector<bool>& throughFunctions : cases) {
    std::vector<int> told(throughFunctions.size());
    SceneObject* limb = nullptr;
    SceneObject& root = Build([&](SceneObject& object) {
      limb = &object.AddChild("arm").AddChild("hand");
      for (size_t i = 0; i < told.size(); ++i) limb->Add<Watcher>(told[i], throughFunctions[i]);
    });
    (void)limb->Position();
    // Two moves with no reading between them count as one, even for watchers two levels below what
    // moved.
    root.SetPosition({1, 0, 0});
    root.SetPosition({2, 0, 0});
    EXPECT_THAT(told, testing::Each(1)) << throughFunctions.size() << " watchers, the first by function "
                                        << throughFunctions[0];
    (void)limb->Position();
    limb->Parent()->SetLocalRotation(AngleAxis(90, kUp));
    EXPECT_THAT(told, testing::Each(2));
    // The watchers hold references into told, so they must go before the vector does at the end of
    // this round.
    root.Destroy();
    RunFrames();
  }
}

TEST_F(MovementWatchTest, AWatcherThatIsGoneIsToldNothing) {
  for (const bool another : {false, true}) {
    int goneTold = 0, stayingTold = 0;
    SceneObject& object = Build([&](SceneObject& built) { built.Add<Watcher>(goneTold, true); });
    object.Get<Watcher>()->DestroyComponent();
    // The removed watcher is cleared away first, so that the next one is added to an object
    // without any.
    RunFrames();
    if (another) object.Add<Watcher>(stayingTold, false);
    (void)object.Position();
    object.SetPosition({0, 3, 0});
    EXPECT_EQ(goneTold, 0) << another;
    EXPECT_EQ(stayingTold, another ? 1 : 0);
    object.Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace engine
