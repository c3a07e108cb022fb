#pragma once

#include "app/game.h"
#include "engine/core/asset.h"

namespace engine {
class Body;
class SoundSource;
struct SoundClip;
}  // namespace engine

namespace game {

// A tank's cannon, on the tank's root. Its shells never refill.
class GunsController : public Component {
 public:
  bool gunsActive = false;  // it reloads only while the tank is driven
  int currentBullets = 0;
  int maxBulletsPerMag = 100;
  float fireRate = 0.17f;  // seconds between shots

  Asset<SoundClip> shotSound;
  Ref<SoundSource> barrelSource;
  float minPitch = 0.9f, maxPitch = 1.1f;
  Ref<ParticleSystem> muzzleFlash;  // optional

  // An impulse on the tank, along the forward of recoilPosition.
  float recoilForce = 0;
  Ref<SceneObject> recoilPosition;

  Ref<SceneObject> ShellPrefab;  // holds a Body and a Projectile
  Ref<SceneObject> hitPrefab;
  float shellVelocity = 500;              // an impulse
  Ref<SceneObject> ejectPoint;            // its parent aims it
  Vec3 randomRotation{0.1f, 0.1f, 0.1f};  // degrees of scatter

  // Optional. It rests at its parent's origin, and each shot kicks it back against kickBackRecoilBarrel.
  Ref<SceneObject> recoilBarrelTransform;
  Vec3 kickBackRecoilBarrel;
  float kickBackSpeed = 8, barrelReturnSpeed = 18;  // per second

  void Shoot();

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void EachFrame() override;

 private:
  void EjectShell() const;

  float fireTimer = 0;  // since the last shot
  Vec3 positionRecoil;
  Ref<Body> rb;
};

}  // namespace game
