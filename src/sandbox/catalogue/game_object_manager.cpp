/*
 * Keeps the prefab currently chosen for spawning, looked up by type in a config, and supplies the
 * ray along which the main camera looks.
 */
#include "sandbox/catalogue/game_object_manager.h"

#include "engine/render/camera.h"

namespace game {

Ref<SceneObject> GameObjectConfig::GetPrefab(GameObjectType gameObjectType) const {
  // The first row wins if a type is listed twice.
  const auto row = std::ranges::find(settings, gameObjectType, &PrefabSettings::gameObjectType);
  return row == settings.end() ? nullptr : row->prefab;
}

void GameObjectManager::WhenCreated() { SetCurrentGO(kFirstChoice); }

void GameObjectManager::SetCurrentGO(GameObjectType gameObjectType) {
  currentGoForSpawn = GetGameObjectByType(gameObjectType);
}

Ref<SceneObject> GameObjectManager::GetGameObjectByType(GameObjectType gameObjectType) const {
  // A missing config throws, even during creation, whereas a type without a row just gives null.
  if (!gameObjectConfig) ThrowEmptyRef(typeid(GameObjectConfig));
  return gameObjectConfig->GetPrefab(gameObjectType);
}

Ray GameObjectManager::AimingRay() const { return {MainCamera->Position(), MainCamera->Object().Forward()}; }

}  // namespace game
