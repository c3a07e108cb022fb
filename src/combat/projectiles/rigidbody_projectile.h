#pragma once

#include "combat/projectiles/projectile.h"

namespace engine {
class Body;
}  // namespace engine

namespace game::Ulvard::Terrolan {

// A projectile that physics moves, so that it can inherit its launcher's velocity and be pushed along.
class RigidbodyProjectile : public Projectile {
 public:
  enum class ProjectilePropulsionType { Speed, Force };

  Ref<Body> m_Rigidbody;
  ProjectilePropulsionType propulsionType = ProjectilePropulsionType::Speed;
  float force = 500;  // N

  // Also adds a body if it has none, without gravity or drag.
  void FillFromHierarchy() override;

  void AddVelocity(Vec3 velocity) override;
  // Under force, its terminal speed.
  float Speed() const override;
  void SetSpeed(float newSpeed) override;
  virtual void SetRigidbodyKinematic();
  virtual void SetRigidbodyNonKinematic();

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachStep() override;
  void MovementUpdate() override {}
};

}  // namespace game::Ulvard::Terrolan
