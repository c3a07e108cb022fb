#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// Base of something that brings one thing into the scene. By itself it only announces that it has.
class Spawner : public Component {
 public:
  bool usePoolManager = false;
  bool spawnOnEnable = false;

  Signal<> onSpawned;

  // Whether what it spawned is gone.
  virtual bool Destroyed() const { return false; }
  virtual void Spawn() { onSpawned.Raise(); }

 protected:
  void WhenEnabled() override;
};

// Makes new copies of templates at one place. They never come from a pool.
class ObjectSpawner : public Component {
 public:
  bool spawnOnEnable = true;
  bool usePoolManager = false;
  Refs<SceneObject> objectsToSpawn;
  Ref<SceneObject> spawnTransform;
  bool parentToSpawnTransform = false;

  void FillFromHierarchy() { spawnTransform = Object(); }
  virtual void SpawnAll();
  virtual void SpawnByIndex(int index) { SpawnObject(ElementOr(objectsToSpawn, index)); }
  virtual void SpawnObject(Ref<SceneObject> prefab);

 protected:
  void WhenEnabled() override;
};

// Keeps one copy of a template as its child, and switches it on again a while after it is switched off.
class Respawner : public Component {
 public:
  float respawnTime = 5;  // seconds
  Ref<SceneObject> prefab;

  Ref<SceneObject> CreatedGameObject() const { return createdGameObject; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;

 private:
  Ref<SceneObject> createdGameObject;
  bool respawning = false;
  float respawnWaitStartTime = 0;
};

// Spawns an explosion where it stands when asked.
class ExplosionGenerator : public Component {
 public:
  bool usePoolManager = false;
  Ref<SceneObject> explosionPrefab;

  void Explode();

 protected:
  void WhenStarted() override;
};

// Keeps spawning a sound at random intervals while it is enabled, for a chain of explosions.
class MultiExplosionAudioController : public Component {
 public:
  Ref<ParticleSystem> m_ParticleSystem;  // the explosions that it accompanies
  Ref<SceneObject> audioPrefab;

 protected:
  void WhenEnabled() override { Start(KeepSpawning()); }
  void WhenDisabled() override { StopRoutines(); }

 private:
  Routine KeepSpawning();
};

}  // namespace game::Ulvard::Terrolan
