#pragma once

#include "combat/damage/health_modifier.h"

namespace engine {
struct RayHit;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class CollisionScanner;
class Detonator;
class IRootTransformUser;

// A shot that flies straight. Its scanner finds what it strikes and its detonator ends it; one that strikes nothing
// switches itself off, ready for its pool.
class Projectile : public Component {
 public:
  HealthModifier healthModifier;
  Ref<CollisionScanner> collisionScanner;
  Ref<Detonator> detonator;
  float speed = 100;  // m/s
  bool disableAfterLifetime = false;
  float lifetime = 3;  // seconds
  bool disableAfterDistanceCovered = true;
  float maxDistance = 1000;

  // Adds a scanner and a detonator if it has none.
  virtual void FillFromHierarchy();

  // The vehicle that fired it, which it passes through.
  virtual void SetSenderRootTransform(Ref<SceneObject> sender);
  virtual void AddVelocity(Vec3) {}
  virtual void SetSpeed(float newSpeed) { speed = newSpeed; }

  // These three answer for a template too.
  virtual float Damage(const Asset<HealthType>& healthType) const { return healthModifier.GetDamage(healthType); }
  virtual float Speed() const { return speed; }
  virtual float Range() const;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

  virtual void OnCollision(const RayHit& hit);
  virtual void MovementUpdate();
  virtual void DisableProjectile() { Object().SetActive(false); }

 private:
  Ref<SceneObject> senderRootTransform;
  Refs<IRootTransformUser> rootTransformUsers;
  float lifeStartTime = 0;
  Vec3 lastPosition;
  float distanceCovered = 0;
};

}  // namespace game::Ulvard::Terrolan
