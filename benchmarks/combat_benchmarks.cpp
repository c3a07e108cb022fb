/*
 * Times a frame with 1,000 pooled shots flying among 300 spherical rocks. A refill before each
 * frame keeps the number of shots up, and 100 unreported frames run ahead of the 300 that give the
 * mean.
 */
#include "benchmarks/budget.h"
#include "combat/pooling/pool_manager.h"
#include "combat/projectiles/projectile.h"
#include "content/space/effects/shots.h"
#include "content/space/modules/ship_kit.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace content::space {
namespace {

constexpr int kShots = 1000;

// Shots criss-cross a field of rocks; whatever is spent is fired again, outside the timing.
BUDGET("Projectiles/1000", state) {
  World world;
  InstallCombat();
  AddCombatManagers(scenes::Active(), true);
  for (int rock = 0; rock < 300; ++rock) {
    scenes::Active().Add("Rock", Random().InSphere() * 1000.f).Add<SphereCollider>(Random().Range(5, 30));
  }

  Refs<SceneObject> shots(kShots);
  const auto refill = [&] {
    for (Ref<SceneObject>& shot : shots) {
      // Spent slots are all emptied before any is filled: if the pool hands a spent object out
      // again, a later slot still holding it would find it active, and two slots would count the
      // same shot.
      if (shot && !shot->IsActive()) shot = nullptr;
    }
    for (Ref<SceneObject>& shot : shots) {
      if (!shot)
        shot = PoolManager::Instance()->Get(Bolt({"Bolt", kWhite}), Random().InSphere() * 500.f, Random().Rotation());
    }
  };
  budget::TimeFrames(world, 100, refill);
  budget::Report(state, "1,000 projectiles in flight, a frame", budget::TimeFrames(world, 300, refill).mean, 0.5);
}

}  // namespace
}  // namespace content::space
