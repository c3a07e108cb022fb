/*
 * Describes a muzzle by its prefabs and numbers, from which WhenCreated builds the live particles
 * and light that Effect sets off.
 */
#pragma once

#include "player/weapons/attachments.h"

namespace game {

// The end of the barrel: the sound of a shot, and its flash of particles and light.
class Muzzle : public MuzzleBehaviour {
 public:
  Ref<SceneObject> socket;
  Asset<Sprite> sprite;
  Asset<SoundClip> audioClipFire;
  // Optional: without it GetParticlesFire gives an empty reference and Effect emits nothing.
  Ref<SceneObject> prefabFlashParticles;
  int flashParticlesCount = 5;
  Ref<SceneObject> prefabFlashLight;
  float flashLightDuration = 0;  // scaled seconds
  // Measured from the socket, and used for the light alone; the particles sit at the socket
  // itself.
  Vec3 flashLightOffset;

  Asset<Sprite> GetSprite() const override { return sprite; }
  Ref<SceneObject> GetSocket() const override { return socket; }
  Asset<SoundClip> GetAudioClipFire() const override { return audioClipFire; }
  Ref<ParticleSystem> GetParticlesFire() const override { return particles; }
  int GetParticlesFireCount() const override { return flashParticlesCount; }
  Ref<Light> GetFlashLight() const override { return flashLight; }
  float GetFlashLightDuration() const override { return flashLightDuration; }
  void Effect() override;

 protected:
  void WhenCreated() override;
  void WhenDisabled() override;

 private:
  // Callers check that the prefab is set before they ask for a copy.
  SceneObject& Mount(Ref<SceneObject> prefab, Vec3 offset) const;
  Routine Flash();

  Ref<ParticleSystem> particles;
  Ref<Light> flashLight;
};

}  // namespace game
