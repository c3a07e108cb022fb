/*
 * Each frame the shot moves, adds to the distance it has covered and switches itself off once past
 * an enabled limit of age or distance. Hits arrive separately, through the scanner's signal, and
 * lead to damage and then detonation. The counts for a flight restart on enabling, so one object
 * can be fired many times.
 */
#include "combat/projectiles/projectile.h"

#include "combat/origin/floating_origin_object.h"
#include "combat/projectiles/collision_scanner.h"
#include "combat/projectiles/detonator.h"
#include "combat/units/shot_hits.h"

namespace game::Ulvard::Terrolan {

void Projectile::FillFromHierarchy() {
  collisionScanner = Object().GetOrAdd<CollisionScanner>();
  detonator = Object().GetOrAdd<Detonator>();
}

void Projectile::WhenCreated() {
  rootTransformUsers = GetAllInChildren<IRootTransformUser>();
  // Done once at creation and not on each enabling, so that reuse does not add a second listener
  // and double the damage.
  if (collisionScanner) collisionScanner->onHitDetected.Listen(*this, &Projectile::OnCollision);
  FollowOriginShifts(*this, lastPosition);
}

void Projectile::WhenEnabled() {
  lastPosition = Position();
  distanceCovered = 0;
  lifeStartTime = clocks::Now();
}

void Projectile::SetSenderRootTransform(Ref<SceneObject> sender) {
  senderRootTransform = sender;
  for (IRootTransformUser& user : Alive(rootTransformUsers)) user.SetRootTransform(sender);
}

float Projectile::Range() const {
  // The nearer limit counts: 3 s at 100 m/s is 300 m, which wins over a maximum of 1000. With
  // neither enabled the range is infinite.
  return std::min(disableAfterLifetime ? lifetime * Speed() : kInfinity,
                  disableAfterDistanceCovered ? maxDistance : kInfinity);
}

void Projectile::EachFrame() {
  MovementUpdate();
  const Vec3 position = Position();
  // This adds up the path itself, so a curved flight uses up its distance sooner than the straight
  // line would suggest.
  distanceCovered += Distance(std::exchange(lastPosition, position), position);
  const bool tooOld = disableAfterLifetime && clocks::Now() - lifeStartTime > lifetime;
  if (tooOld || (disableAfterDistanceCovered && distanceCovered >= maxDistance)) DisableProjectile();
}

void Projectile::MovementUpdate() { Object().MoveLocally(kForward * (speed * clocks::Delta())); }

void Projectile::OnCollision(const RayHit& hit) {
  // Damage goes first, as the detonator may switch this object off.
  ApplyHit(hit, healthModifier, senderRootTransform);
  detonator->Detonate(hit);
}

}  // namespace game::Ulvard::Terrolan
