#include "benchmarks/budget.h"
#include "content/actors/actors.h"
#include "content/install.h"
#include "player/character/character_health.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/tools/weapon_gravy_gun.h"

namespace content {
namespace {

constexpr int kSleepers = 3000, kFiles = 50;
constexpr float kSpacing = 2.5f;
constexpr int kEndlessHealth = 1'000'000;

// A field of actors placed by the spawner, in full view of a player who never fires, so that none of them wakes.
BUDGET("Sleepers", state) {
  World world;
  Install();
  scenes::Load("Flatland");
  scenes::Load("MainGameplay", LoadMode::Additive);
  budget::TimeFrames(world, 5);
  Find<CharacterHealth>()->SetHp(kEndlessHealth);
  const Ref<SceneObject> kind = GameObjectManager::Instance()->GetGameObjectByType(GameObjectType::CameraMan);
  for (int i = 0; i < kSleepers; ++i) {
    WeaponGravyGun::Place(kind, {(i % kFiles - kFiles / 2) * kSpacing, 0, 20 + i / kFiles * kSpacing});
  }
  budget::TimeFrames(world, 120);
  const budget::FrameCost cost = budget::TimeFrames(world, 300);
  state.counters["awake"] = std::ranges::count_if(ActorsController::Instance()->combatActors,
                                                  [](const Ref<CombatActorBase>& actor) { return actor->isActive; });
  budget::Report(state, "3,000 actors that were never woken, a frame", cost.mean, 1);
}

}  // namespace
}  // namespace content
