/*
 * Hits enter through Damage, Heal, Receive or OnCollision, go out as signals, and reach the
 * current damageable because Attach has subscribed it to them. In the other direction, the
 * damageable's destroyed and restored events switch the receiver's colliders. SetDamageable swaps
 * both sets of links, unhooking the old damageable before it hooks up the new one.
 */
#include "combat/damage/damage_receiver.h"

#include "combat/damage/damageable.h"
#include "engine/physics/contact.h"

namespace game::Ulvard::Terrolan {

void DamageReceiver::FillFromHierarchy() {
  damageable = GetInParents<Damageable>();
  rootTransform = Object().Root();
}

void DamageReceiver::WhenCreated() {
  colliders = Object().GetAll<Collider>();
  // The body's object takes precedence over a root that was filled in earlier; the hierarchy's
  // root serves when neither gave one.
  if (const Ref<Body> body = colliders.empty() ? nullptr : colliders.front()->AttachedBody())
    rootTransform = body->Object();
  if (!rootTransform) rootTransform = Object().Root();
  // The field may be set already, but its links are not made until SetDamageable runs.
  if (damageable) SetDamageable(damageable);
}

void DamageReceiver::SetDamageable(Ref<Damageable> newDamageable) {
  // This has to come before the assignment, as Detach needs the old damageable to forget the
  // destroyed and restored links.
  Detach();
  damageable = newDamageable;
  if (damageable) Attach();
}

void DamageReceiver::Attach() {
  damageLink = onDamaged.Listen(*damageable, &Damageable::Damage);
  healLink = onHealed.Listen(*damageable, &Damageable::Heal);
  collisionLink = onCollision.Listen(*damageable, &Damageable::OnCollision);
  if (!disableCollidersOnDamageableDestroyed) return;
  destroyedLink = damageable->onDestroyed.Listen(*this, [this] { SetActivation(false); });
  restoredLink = damageable->onRestored.Listen(*this, [this] { SetActivation(true); });
  // Its predecessor may have left the colliders off.
  const bool anyOff = std::ranges::any_of(colliders, [](Ref<Collider> own) { return own && !own->IsEnabled(); });
  // The anyOff test keeps a swap that switches nothing from raising onActivated.
  if (anyOff && !damageable->Destroyed()) SetActivation(true);
}

void DamageReceiver::Detach() {
  onDamaged.Forget(std::exchange(damageLink, {}));
  onHealed.Forget(std::exchange(healLink, {}));
  onCollision.Forget(std::exchange(collisionLink, {}));
  if (damageable) {
    damageable->onDestroyed.Forget(destroyedLink);
    damageable->onRestored.Forget(restoredLink);
  }
  destroyedLink = restoredLink = Subscription::None;
}

Asset<HealthType> DamageReceiver::HealthType() const { return damageable ? damageable->healthType : nullptr; }

void DamageReceiver::Receive(const HealthModifier& modifier, Vec3 point, Ref<SceneObject> source, float scale) {
  // A default damage of 100 at a scale of 0.5 arrives as 50, and an amount of 0 raises no signal.
  // Damage goes first, so healing from the same modifier is ignored if the blow has left the
  // damageable destroyed.
  const float damage = modifier.GetDamage(HealthType()) * scale;
  if (damage != 0) Damage({damage, point, modifier.healthModifierType, source});
  const float healing = modifier.GetHealing(HealthType()) * scale;
  if (healing != 0) Heal({healing, point, modifier.healthModifierType, source});
}

void DamageReceiver::OnCollision(const Contact& collision) {
  const auto isOwn = [&](const ContactPoint& contact) { return Contains(colliders, contact.ownCollider); };
  if (std::ranges::any_of(collision.points, isOwn)) onCollision.Raise(collision);
}

void DamageReceiver::SetActivation(bool activated) {
  for (Collider& collider : Alive(colliders)) collider.SetEnabled(activated);
  (activated ? onActivated : onDeactivated).Raise();
}

// Without a live collider the answer is the receiver's own position. Otherwise the nearest
// collider wins: of points 3 and 1 away, the second is returned.
Vec3 DamageReceiver::GetClosestPoint(Vec3 position) const {
  Vec3 closest = Position();
  float nearest = kInfinity;
  for (const Collider& collider : Alive(colliders)) {
    const Vec3 point = collider.ClosestPoint(position);
    if (Distance(point, position) >= nearest) continue;
    nearest = Distance(point, position);
    closest = point;
  }
  return closest;
}

}  // namespace game::Ulvard::Terrolan
