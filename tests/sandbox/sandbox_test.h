#pragma once

#include "content/install.h"
#include "engine/scene/scenes.h"
#include "player/character/character.h"
#include "sandbox/catalogue/game_object_manager.h"
#include "sandbox/tools/weapon_gravy_gun.h"
#include "tests/support/world_test.h"

namespace game {

// The real game on the open map, with the player at the origin, facing +Z, the spawner in hand.
class SandboxTest : public WorldTest {
 protected:
  SandboxTest() {
    content::Install();
    scenes::Load(0);
    RunUntil([] { return scenes::IsLoaded("MainMenu"); });
    scenes::Load("Flatland");
    scenes::Load("MainGameplay", LoadMode::Additive);
    RunFor(1.5);
  }

  static Character& Player() { return *Character::Instance(); }

  SceneObject& Spawn(GameObjectType kind, Vec3 point) {
    SceneObject& placed = *WeaponGravyGun::Place(GameObjectManager::Instance()->GetGameObjectByType(kind), point);
    RunFrames();
    return placed;
  }
};

}  // namespace game
