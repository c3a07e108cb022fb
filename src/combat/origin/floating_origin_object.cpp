/*
 * Carries one object, with the trails and particle systems under it, through a shift of the
 * origin. It is registered with the manager while enabled, and the manager calls OnPreOriginShift
 * and then OnPostOriginShift with the offset. The second relies on the position stored by the
 * first.
 */
#include "combat/origin/floating_origin_object.h"

#include "combat/origin/floating_origin_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/carry.h"
#include "engine/render/lines.h"

namespace game::Ulvard::inline FloatingOriginSystem {

void FloatingOriginObject::WhenCreated() {
  trailRenderers = GetAllInChildren<TrailRenderer>(Search::WithInactive);
  particleSystems = GetAllInChildren<ParticleSystem>(Search::WithInactive);
  for (FloatingOriginObject& nested : Alive(GetAllInChildren<FloatingOriginObject>())) {
    // A nested one stays registered but ignores both calls. Otherwise the trails and particles
    // under it, which this one has collected too, would be shifted twice.
    if (&nested != this) nested.SetActivation(false);
  }
}

void FloatingOriginObject::Register() {
  if (const auto manager = FloatingOriginManager::Instance()) manager->Register(*this);
}

void FloatingOriginObject::Deregister() {
  if (const auto manager = FloatingOriginManager::Instance()) manager->Deregister(*this);
}

Vec3 FloatingOriginObject::FloatingPosition() const {
  const auto manager = FloatingOriginManager::Instance();
  return manager ? Position() - manager->Position() : Position();
}

void FloatingOriginObject::OnPreOriginShift() {
  if (!activated) return;
  storedPosition = Position();
  onPreOriginShift.Raise();
}

void FloatingOriginObject::OnPostOriginShift(Vec3 offset) {
  if (!activated) return;
  // It may have been carried already, by a parent that it was given after it was created.
  physics::Carry(Object(), storedPosition + offset - Position());
  for (TrailRenderer& trail : Alive(trailRenderers)) trail.Shift(offset);
  for (ParticleSystem& particles : Alive(particleSystems)) particles.Shift(offset);
  Shifted.Raise(offset);
  onPostOriginShift.Raise();
}

void FollowOriginShifts(Component& owner, Vec3& place) {
  if (const auto floating = owner.Get<FloatingOriginObject>()) {
    // The field is held by reference, so it must stay where it is for as long as the listener can
    // be called.
    floating->Shifted.Listen(owner, [&place](Vec3 offset) { place += offset; });
  }
}

}  // namespace game::Ulvard::inline FloatingOriginSystem
