/*
 * Covers the service locator, one-shot sounds, the report of missing references and the frame rate
 * limit in a world without a player. Tests that need services call Bootstraper::Initialize
 * themselves, because the locator starts without them. Expected errors are collected with
 * TakeErrors and counted.
 */
#include "content/kit/synth.h"
#include "engine/platform/application.h"
#include "engine/scene/find.h"
#include "player/movement/footstep_player.h"
#include "player/services/audio_manager_service.h"
#include "player/services/game_mode_service.h"
#include "player/services/time_controls.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using PlayerServicesTest = WorldTest;

TEST_F(PlayerServicesTest, TheLocatorRefusesWhatItLacksAndWhatItAlreadyHas) {
  ServiceLocator& locator = ServiceLocator::Current();
  EXPECT_THROW(locator.Get<IGameModeService>(), std::logic_error);
  EXPECT_EQ(TakeErrors("You have been warned that: IGameModeService not registered with ServiceLocator"), 1);

  Bootstraper::Initialize();
  const IGameModeService* first = &locator.Get<IGameModeService>();
  locator.Register<IGameModeService>(std::make_unique<GameModeService>());
  EXPECT_EQ(TakeErrors("of type IGameModeService which is already registered with the ServiceLocator."), 1);
  // Comparing addresses shows that the refused registration did not replace the service already in
  // use.
  EXPECT_EQ(&locator.Get<IGameModeService>(), first);
}

TEST_F(PlayerServicesTest, AOneShotLeavesItsObjectOnlyWithoutCleanUp) {
  Bootstraper::Initialize();
  AudioService().PlayOneShot(content::sounds::Thud(), {.automaticCleanup = false});
  AudioService().PlayOneShotDelayed(content::sounds::Clang(), {}, 0.5f);
  // The checks fall at 0.4, 0.7 and 1.7 seconds. The delayed sound starts at 0.5, so its object is
  // missing, then present, then cleaned up, while the one without cleanup remains.
  RunFor(0.4);
  EXPECT_FALSE(FindNamed("Audio Source -> Clang"));
  RunFor(0.3);
  EXPECT_TRUE(FindNamed("Audio Source -> Clang"));
  RunFor(1);
  EXPECT_FALSE(FindNamed("Audio Source -> Clang"));
  EXPECT_TRUE(FindNamed("Audio Source -> Thud"));
}

TEST_F(PlayerServicesTest, MissingReferencesAreReportedByNameOnEveryFrame) {
  SceneObject::Create("Feet").Add<FootstepPlayer>();
  RunFrames(2);
  EXPECT_EQ(TakeErrors("Component FootstepPlayer on GameObject Feet has missing references"), 2);
}

TEST_F(PlayerServicesTest, TheFrameLimitGivesBackTheRateThatItFound) {
  // The rate is set before the limiter exists, because 60 is what the limiter has to find and
  // later restore.
  application::SetTargetFrameRate(60);
  auto& limiter = SceneObject::Create("Limiter").Add<LimitFramerate>();
  RunFrames();
  EXPECT_EQ(application::TargetFrameRate(), 15);
  limiter.limit = false;
  RunFrames();
  EXPECT_EQ(application::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace game
