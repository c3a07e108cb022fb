#pragma once

#include "combat/vehicles/vehicle.h"
#include "engine/core/curve.h"

namespace game::Ulvard::Terrolan {

// Puts a pilot in a vehicle, and can bring both back once the vehicle is destroyed. Each is either copied from a
// template, as a child of the spawn, or is already in the scene.
class PilotedVehicleSpawn : public Component {
 public:
  bool createOnStart = true;
  bool enterVehicleOnCreated = true;
  Ref<SceneObject> spawnTransform;
  Ref<GameAgent> pilotReference;
  bool instantiatePilot = true;
  Ref<Terrolan::Vehicle> vehicleReference;
  bool instantiateVehicle = true;
  Signal<> onSpawned, onDestroyed;

  virtual void FillFromHierarchy() { spawnTransform = Object(); }

  // Only the first call does anything.
  virtual void Create();
  virtual void Spawn();
  // Cuts an arrival short.
  virtual void FinishSpawn() {}
  // Revives what has been spawned, wherever it is.
  virtual void ResetSpawn();

  virtual Ref<SceneObject> SpawnTransform() const { return Object(); }
  virtual bool Destroyed() const { return destroyed; }
  bool Spawned() const { return spawned; }
  Ref<GameAgent> Pilot() const { return spawnedPilot; }
  Ref<Terrolan::Vehicle> Vehicle() const { return spawnedVehicle; }

 protected:
  void WhenStarted() override;
  virtual void OnVehicleDestroyed();

  Ref<GameAgent> spawnedPilot;
  Ref<Terrolan::Vehicle> spawnedVehicle;
  bool created = false;

 private:
  bool spawned = false;
  bool destroyed = false;
};

// A spawn whose ship streaks in from afar at an even speed, and is only then handed to physics and its pilot.
class SpaceshipWarpSpawn : public PilotedVehicleSpawn {
 public:
  Ref<SceneObject> warpStart, warpEnd;
  float animationTime = 1;                           // seconds
  Curve warpPositionAnimationCurve{{0, 0}, {1, 1}};  // its end is where a ship that stays kinematic stops
  Vec3 exitingWarpThrottleInputs{0, 0, 0.5f};
  bool applyVelocityOnFinish = true;
  bool enablePhysicsOnRelease = true;
  bool enableGameAgentControlsOnRelease = true;
  Signal<> onAnimationStarted, onAnimationFinished;

  void Create() override;
  void Spawn() override;
  void FinishSpawn() override;
  void ResetSpawn() override;
  bool Finished() const { return finished; }

 protected:
  void WhenCreated() override;
  virtual Routine AnimationCoroutine();
  // `finishAmount` is the share of the way that it has come, which the last step takes a little past 1.
  virtual void FinishAnimation(float finishAmount);
  virtual void SetAnimationPosition(float position);

 private:
  void HoldAtStart();
  void Release(float finishAmount);

  Vec3 startPosition;
  RoutineHandle animationCoroutine;
  bool finished = false;
};

}  // namespace game::Ulvard::Terrolan
