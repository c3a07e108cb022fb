#pragma once

#include "app/game.h"

namespace engine {
class ClipPlayer;
class Light;
class ParticleSystem;
class SoundSource;
struct SoundClip;
}  // namespace engine

// The things to shoot at on a range. Each sits on the object that bears its tag and its collider. Times are scaled
// seconds.
namespace game::Tolvane::Karvesk::Legacy {

// Falls over when it is hit, and stands up again after a while.
class TargetScript : public Component {
 public:
  static constexpr char kDownClip[] = "Target Down";
  static constexpr char kUpClip[] = "Target Up";

  bool isHit = false;
  float minTime = 2, maxTime = 4;
  Ref<ClipPlayer> clipPlayer;
  Ref<SoundSource> audioSource;
  Asset<SoundClip> downSound, upSound;

 protected:
  void EachFrame() override;

 private:
  Routine FallAndRise();

  RoutineHandle falling;
};

// Blows up, leaves a wreck, and sets off the props around it.
class ExplosiveProp : public Component {
 public:
  Ref<SceneObject> explosionPrefab;
  float explosionRadius = 12.5f;
  float explosionForce = 4000;

 protected:
  void BlowUp(Ref<SceneObject> wreckPrefab);
};

class ExplosiveBarrelScript : public ExplosiveProp {
 public:
  bool explode = false;
  Ref<SceneObject> destroyedBarrelPrefab;
  float minTime = 0.05f, maxTime = 0.25f;

 protected:
  void EachFrame() override;

 private:
  Routine BurnFuse();

  bool lit = false;
};

// Once punctured, it skitters about on a jet of flame, shrieking ever higher, until it blows up.
class GasTankScript : public ExplosiveProp {
 public:
  bool isHit = false;
  float explosionTimer = 2.5f;  // from the hit; a blast shortens it
  Ref<SceneObject> destroyedGasTankPrefab;
  float moveSpeed = 12;             // m/s², away from the jet at its top
  float rotationSpeed = 25;         // radians/s²
  float audioPitchIncrease = 0.4f;  // a second
  Ref<Light> lightObject;
  Ref<ParticleSystem> flameParticles, smokeParticles;
  Ref<SoundSource> flameSound;

 protected:
  void EachFrame() override;

 private:
  void Ignite();

  bool burning = false;
  float burntFor = 0;
};

}  // namespace game::Tolvane::Karvesk::Legacy
