#pragma once

#include "app/singleton.h"
#include "sandbox/catalogue/game_object_type.h"

namespace engine {
class Camera;
}

namespace game {

// One row of the catalogue: the template that is placed for a kind.
struct PrefabSettings {
  GameObjectType gameObjectType = GameObjectType::None;
  Ref<SceneObject> prefab;
};

// The catalogue. A kind may have no row; of several, the first counts.
struct GameObjectConfig {
  std::vector<PrefabSettings> settings;

  Ref<SceneObject> GetPrefab(GameObjectType gameObjectType) const;
};

// Remembers what the spawner places next, and the camera along which the spawner and the tool gun aim.
class GameObjectManager : public Singleton<GameObjectManager> {
 public:
  static constexpr GameObjectType kFirstChoice = GameObjectType::SimpleToilet;

  Asset<GameObjectConfig> gameObjectConfig;
  Ref<Camera> MainCamera;

  // Empty when the chosen kind has no row.
  Ref<SceneObject> CurrentGoForSpawn() const { return currentGoForSpawn; }
  void SetCurrentGO(GameObjectType gameObjectType);
  Ref<SceneObject> GetGameObjectByType(GameObjectType gameObjectType) const;
  // From the main camera, straight ahead.
  Ray AimingRay() const;

 protected:
  void WhenCreated() override;

 private:
  Ref<SceneObject> currentGoForSpawn;
};

}  // namespace game
