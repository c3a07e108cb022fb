#pragma once

#include "combat/scenario/vehicle_spawns.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// Sets off its spawns one after another, ahead of the camera, and says when all of them have been destroyed.
class WaveController : public Component {
 public:
  Refs<PilotedVehicleSpawn> spawners;
  Ref<SceneObject> spawnsParent;  // carries them into the view
  bool spawnOnEnable = false;
  float minSpawnInterval = 0.25f, maxSpawnInterval = 0.5f;  // seconds
  bool spawnInCameraView = true;
  Ref<Camera> viewCamera;  // the main one, unless set
  float spawnDistanceFromCamera = 250;
  Signal<> onWaveDestroyed;

  virtual void FillFromHierarchy() { spawnsParent = Object(); }
  virtual void Spawn();
  virtual void Spawn(int index);
  void ResetWave();
  bool Destroyed() const { return destroyed; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

  // They face back towards the camera, give or take a quarter turn.
  virtual void PositionSpawnsInCameraView();
  // Starts the wait for the next spawn.
  virtual void GetSpawnInterval();

 private:
  void OnWaveMemberDestroyed();

  bool spawningWave = false;
  bool destroyed = false;
  int nextSpawnIndex = 0;
  float delayStartTime = 0, nextSpawnInterval = 0;
};

// Sets off waves in order or at random, and says when every one of them has been destroyed.
class WavesController : public Component {
 public:
  Refs<WaveController> waveControllers;
  bool loopWaves = false;
  Signal<> onWavesDestroyed;

  virtual void SpawnWave(int index);
  virtual void SpawnRandomWave();
  virtual void SpawnNextWave();
  virtual void ResetWaves();
  int LastSpawnedWaveIndex() const { return lastSpawnedWaveIndex; }

 protected:
  void WhenCreated() override;
  virtual void OnWaveDestroyed();

 private:
  int lastSpawnedWaveIndex = -1;
  bool wavesDestroyed = false;
};

}  // namespace game::Ulvard::Terrolan
