/*
 * Brings copies of templates into the scene, each class with its own trigger: being enabled, an
 * explicit call, the copy being switched off, or a random pause. Respawner reuses the single copy
 * that it makes on creation, while the others add a new one each time they spawn an object.
 */
#include "combat/utilities/spawners.h"

#include "combat/pooling/pool_manager.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {

void Spawner::WhenEnabled() {
  if (spawnOnEnable) Spawn();
}

void ObjectSpawner::WhenEnabled() {
  if (spawnOnEnable) SpawnAll();
}

void ObjectSpawner::SpawnAll() {
  for (SceneObject& prefab : Alive(objectsToSpawn)) SpawnObject(prefab);
}

void ObjectSpawner::SpawnObject(Ref<SceneObject> prefab) {
  if (!prefab) return;
  const Ref<SceneObject> copy = Instantiate(prefab, {spawnTransform->Position(), spawnTransform->Rotation()});
  if (parentToSpawnTransform) copy->SetParent(spawnTransform);
}

void Respawner::WhenCreated() {
  createdGameObject = Instantiate(prefab, {Position(), kNoRotation});
  createdGameObject->SetParent(Object());
}

void Respawner::EachFrame() {
  if (!createdGameObject || createdGameObject->IsActiveSelf()) return;
  // The first frame that finds the copy off only stamps the time. Later frames compare against it,
  // so the wait runs from when the change was noticed.
  if (!std::exchange(respawning, true)) {
    respawnWaitStartTime = clocks::Now();
  } else if (clocks::Now() - respawnWaitStartTime > respawnTime) {
    createdGameObject->SetActive(true);
    respawning = false;
  }
}

void ExplosionGenerator::WhenStarted() {
  CheckPooling(usePoolManager, "No pool manager found in scene, please add one to pool explosions.");
}

void ExplosionGenerator::Explode() { SpawnCopy(*explosionPrefab, Position(), kNoRotation, usePoolManager); }

Routine MultiExplosionAudioController::KeepSpawning() {
  constexpr float kShortestPause = 0.1f, kLongestPause = 1;
  // The loop has no exit of its own; WhenDisabled ends it by stopping the routines.
  while (true) {
    Instantiate(audioPrefab, {Position(), Rotation()});
    co_await Seconds(Random().Range(kShortestPause, kLongestPause));
  }
}

}  // namespace game::Ulvard::Terrolan
