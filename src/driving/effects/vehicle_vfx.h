#pragma once

#include <deque>

#include "app/game.h"

namespace engine {
class TrailRenderer;
}

namespace game {

namespace Drosk {
class VehicleController;
class Wheel;
}  // namespace Drosk

// What the vehicle above it throws up and leaves behind: dust and smoke from its wheels, skid marks, and sparks where
// it is hit.
class VehicleVFX : public Component {
 public:
  // Matches a contact with something on one of the layers, at a closing speed from the minimum up to the maximum.
  struct CollissionParticles {
    Ref<ParticleSystem> Particles;
    LayerMask CollisionLayer;
    float MinMagnitudeCollision = 0;
    float MaxMagnitudeCollision = 0;
  };

  static constexpr float OffsetHitHeightForTrail = 0.05f;

  float MinTimeBetweenCollisions = 0.1f;
  Ref<ParticleSystem> DefaultCollisionParticles;
  std::vector<CollissionParticles> CollisionParticlesList;
  Ref<TrailRenderer> TrailRef;  // an instance of a template; skid marks are copies of it

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhenDestroyed() override;
  void GiveUp();

  Ref<Drosk::VehicleController> Vehicle;

 private:
  void ThrowDust(const Drosk::Wheel& wheel, float variation) const;
  void DrawTrail(Ref<TrailRenderer>& trail, Drosk::Wheel& wheel);
  Ref<TrailRenderer> TakeTrail();
  void ReleaseTrail(Ref<TrailRenderer>& trail);
  Routine RecycleOnceFaded(Ref<TrailRenderer> trail);
  void ShowImpact(const Contact& contact);

  Refs<TrailRenderer> ActiveTrails;  // one entry a wheel
  std::deque<Ref<TrailRenderer>> FreeTrails;
  Ref<SceneObject> ParentForEffects;  // holds the trails that are left in the world
  float LastCollisionTime = 0;
};

}  // namespace game
