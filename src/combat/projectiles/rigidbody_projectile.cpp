/*
 * The physics body carries the shot, and the base class still measures its flight and ends it.
 * Enabling gives the body its forward velocity; under Force propulsion each physics step then
 * pushes it further along its nose.
 */
#include "combat/projectiles/rigidbody_projectile.h"

#include "engine/physics/body.h"

namespace game::Ulvard::Terrolan {

void RigidbodyProjectile::FillFromHierarchy() {
  Projectile::FillFromHierarchy();
  m_Rigidbody = Object().GetOrAdd<Body>();
  m_Rigidbody->SetUsesGravity(false);
  m_Rigidbody->SetDrag(0);
}

void RigidbodyProjectile::WhenCreated() {
  Projectile::WhenCreated();
  m_Rigidbody = Get<Body>();
}

void RigidbodyProjectile::WhenEnabled() {
  Projectile::WhenEnabled();
  // This replaces the whole velocity, so nothing is left from an earlier flight. A launcher's
  // velocity must therefore be added after enabling, or it is lost.
  SetSpeed(speed);
  m_Rigidbody->SetAngularVelocity(kZero);
}

void RigidbodyProjectile::EachStep() {
  if (propulsionType == ProjectilePropulsionType::Force) m_Rigidbody->AddForce(Object().Forward() * force);
}

void RigidbodyProjectile::AddVelocity(Vec3 velocity) { m_Rigidbody->SetVelocity(m_Rigidbody->Velocity() + velocity); }

float RigidbodyProjectile::Speed() const {
  // Terminal speed is where drag cancels the push: 500 N on a mass of 5 with a drag of 0.5 gives
  // 200 m/s.
  return propulsionType == ProjectilePropulsionType::Speed ? speed
                                                           : Ratio(force, m_Rigidbody->Mass() * m_Rigidbody->Drag());
}

void RigidbodyProjectile::SetSpeed(float newSpeed) { m_Rigidbody->SetVelocity(Object().Forward() * newSpeed); }

void RigidbodyProjectile::SetRigidbodyKinematic() { m_Rigidbody->SetKinematic(true); }

void RigidbodyProjectile::SetRigidbodyNonKinematic() { m_Rigidbody->SetKinematic(false); }

}  // namespace game::Ulvard::Terrolan
