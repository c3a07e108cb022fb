/*
 * Waits briefly, writes 0 under the unlock key of each kind of item, and only then loads the menu,
 * so the menu starts with everything locked.
 */
#include "app/flow/loading.h"

#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "sandbox/catalogue/game_object_type.h"

namespace game {
namespace {

constexpr float kShowTime = 0.2f;
constexpr int kMenuBuildIndex = 1;

void LockEveryKind() {
  for (int kind = 0; kind < kGameObjectTypeCount; ++kind)
    preferences::SetInt(UnlockKey(static_cast<GameObjectType>(kind)), 0);
}

}  // namespace

Routine Loading::OpenMenu() {
  co_await Seconds(kShowTime);
  log::Info("yes");
  LockEveryKind();
  scenes::Load(kMenuBuildIndex);
}

}  // namespace game
