/*
 * Builds small scenes with one moving or turning component each, runs them for a while and
 * compares the resulting pose with one worked out by hand. They need only the bare test world, not
 * the game's scenes.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "sandbox/scenery/facing.h"
#include "sandbox/scenery/move_rb.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using SceneryTest = WorldTest;

TEST_F(SceneryTest, PlatformShuttlesBetweenThePointsOfItsParentsFrame) {
  for (const bool bySolver : {false, true}) {
    Ref<SceneObject> deck;
    Build([&](SceneObject& track) {
      // The track is turned by 90 degrees, so its local z runs along world x. The ends at z = 1
      // and z = 11 become x = 101 and x = 111.
      track.SetLocalPose({100, 0, 0}, Euler(0, 90, 0));
      deck = track.AddChild("Deck", {0, 50, 0});
      deck->Add<BoxCollider>();
      deck->Add<Body>(BodySettings{.kinematic = true});
      auto& shuttle = deck->Add<MoveRB>();
      shuttle.StartPosition = {0, 0, 1};
      shuttle.EndPosition = {0, 0, 11};
      shuttle.UseRBMovePosition = bySolver;
    });
    for (const float x : {111, 101, 111}) {
      RunFor(1);
      EXPECT_TRUE(Near(deck->Position(), {x, 0, 0}, 0.5f)) << bySolver;
    }
  }
}

TEST_F(SceneryTest, BillboardFindsACameraThatComesLater) {
  SceneObject& sign = Build([](SceneObject& root) { root.Add<BillboardCustom>(); }, {5, 0, 5});
  RunFrames(2);
  SceneObject& camera = Build([](SceneObject& root) {
    root.tag = kMainCameraTag;
    root.SetLocalAngles({20, 70, 0});
    root.Add<Camera>();
  });
  RunFrames();
  EXPECT_TRUE(Near(sign.Forward(), camera.Forward()));
}

TEST_F(SceneryTest, WatcherSettlesAtItsOffsetFacingItsTarget) {
  SceneObject& target = Build([](SceneObject&) {}, {4, 0, 0});
  SceneObject& watcher = Build([&](SceneObject& root) {
    auto& watch = root.Add<LookAtObject>();
    watch.target = target;
    watch.offset = kUp;
    watch.moveOffset = {0, -1, -2};
  });
  RunFor(4);
  // The offset is added to the target as (4, 0, 0) - (0, -1, -2) = (4, 1, 2). Looking one unit
  // above the target from there is level, straight back.
  EXPECT_TRUE(Near(watcher.Position(), {4, 1, 2}));
  EXPECT_TRUE(Near(watcher.Forward(), kBack, 0.01f));
}

}  // namespace
}  // namespace game
