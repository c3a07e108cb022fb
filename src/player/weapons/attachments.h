#pragma once

#include "app/game.h"

namespace engine {
class Light;
class ParticleSystem;
struct SoundClip;
struct Sprite;
}  // namespace engine

// What a weapon knows of the things fitted to it, and the two kinds that are plain data.
namespace game {

class Attachment : public Component {
 public:
  // Its layer of the weapon's picture in the HUD.
  virtual Asset<Sprite> GetSprite() const = 0;
};

class ScopeBehaviour : public Attachment {
 public:
  // These apply while aiming.
  virtual float GetMultiplierMouseSensitivity() const = 0;
  virtual float GetMultiplierSpread() const = 0;
  virtual Vec3 GetOffsetAimingLocation() const = 0;
  virtual Vec3 GetOffsetAimingRotation() const = 0;
  virtual float GetFieldOfViewMultiplierAim() const = 0;
  virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;

  virtual float GetSwayMultiplier() const = 0;
  virtual void OnAim() = 0;
  virtual void OnAimStop() = 0;
};

class MagazineBehaviour : public Attachment {
 public:
  virtual int GetAmmunitionTotal() const = 0;
};

class MuzzleBehaviour : public Attachment {
 public:
  virtual Ref<SceneObject> GetSocket() const = 0;
  virtual Asset<SoundClip> GetAudioClipFire() const = 0;
  virtual Ref<ParticleSystem> GetParticlesFire() const = 0;
  virtual int GetParticlesFireCount() const = 0;
  virtual Ref<Light> GetFlashLight() const = 0;
  virtual float GetFlashLightDuration() const = 0;
  // The flash of one shot.
  virtual void Effect() = 0;
};

class LaserBehaviour : public Attachment {
 public:
  virtual bool GetTurnOffWhileRunning() const = 0;
  virtual bool GetTurnOffWhileAiming() const = 0;
  virtual void Toggle() = 0;
  // Shows the beam again if it is switched on.
  virtual void Reapply() = 0;
  virtual void Hide() = 0;
};

class GripBehaviour : public Attachment {};

class Magazine : public MagazineBehaviour {
 public:
  int ammunitionTotal = 10;
  Asset<Sprite> sprite;

  int GetAmmunitionTotal() const override { return ammunitionTotal; }
  Asset<Sprite> GetSprite() const override { return sprite; }
};

class Grip : public GripBehaviour {
 public:
  Asset<Sprite> sprite;

  Asset<Sprite> GetSprite() const override { return sprite; }
};

}  // namespace game
