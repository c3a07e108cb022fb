/*
 * Walks the player through a portal and checks that the new scene replaces the old ones, while the
 * portal and its loading screen outlive the change for a moment.
 */
#include "content/player/map_features.h"
#include "engine/input/input_events.h"
#include "player/services/portal_teleport.h"
#include "tests/player/player_test.h"

namespace game {
namespace {

using PortalTest = PlayerTest;

TEST_F(PortalTest, WalkingThroughLoadsTheOtherSceneAloneAndLeavesNothingBehind) {
  scenes::Register("Gate", [](Scene& scene) { content::AddPortal(scene, {0, 0, 4}); });
  scenes::Register("Beyond", [](Scene&) {});
  // Additive loading keeps the floor and the player, who then has the portal four units ahead.
  scenes::Load("Gate", LoadMode::Additive);
  RunFrames();
  const Ref<PortalTeleport> portal = Find<PortalTeleport>();
  portal->sceneToLoad = "Beyond";

  input::Push(KeyEvent{Key::W, true});
  ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Beyond"); }, 3));
  EXPECT_FALSE(player);
  EXPECT_TRUE(portal->loadingScreen->IsActive());
  // The portal is still there just after the load to show its screen, and must be gone within a
  // second.
  EXPECT_TRUE(RunUntil([&] { return !portal; }, 1));
}

}  // namespace
}  // namespace game
