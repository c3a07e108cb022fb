#pragma once

#include "app/game.h"

namespace engine {
class ParticleSystem;
class SoundSource;
}  // namespace engine

namespace game::Tolvane::Karvesk::Legacy {

// A rocket. It explodes on whatever it touches but the player, and then lingers unseen while its smoke clears. Its
// object has a body, a box collider and a mesh renderer. Times are scaled seconds.
class ProjectileScript : public Component {
 public:
  bool explodeSelf = false;
  // With this it is pushed in its first step, and blows up in mid-air after `explodeAfter`.
  bool useConstantForce = false;
  float constantForceSpeed = 0;
  float explodeAfter = 0;
  Ref<SceneObject> explosionPrefab;
  float force = 5000;  // the push at its start otherwise
  float despawnTime = 30;
  float radius = 50;
  float power = 250;
  bool usesParticles = false;
  Ref<ParticleSystem> smokeParticles, flameParticles;
  float destroyDelay = 0;

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void WhenContactBegins(const Contact& contact) override;

 private:
  Routine ExplodeInFlight();
  void Vanish();
  void HarmSurroundings();

  bool hasStartedExplode = false;
  bool hasCollided = false;
};

// A hand grenade: thrown along its forward, it goes off when its fuse ends. It throws things, but harms no actor.
class GrenadeScript : public Component {
 public:
  float grenadeTimer = 5;  // scaled seconds
  Ref<SceneObject> explosionPrefab;
  float radius = 25;
  float power = 350;
  float minimumForce = 1500, maximumForce = 2500;
  Ref<SoundSource> impactSound;

 protected:
  void WhenCreated() override;
  void WhenStarted() override;
  void WhenContactBegins(const Contact& contact) override;

 private:
  Routine BurnFuse();

  float throwForce = 0;
};

}  // namespace game::Tolvane::Karvesk::Legacy
