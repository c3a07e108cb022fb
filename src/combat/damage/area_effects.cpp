/*
 * Keeps a list of the damage receivers within a trigger sphere, and reports or affects them.
 * Overlap events only prompt a check: the distance to the receiver's closest point decides whether
 * it enters or leaves. One user of the list announces arrivals and departures, the other applies a
 * health modifier to everything listed when triggered.
 */
#include "combat/damage/area_effects.h"

#include "combat/damage/damage_receiver.h"
#include "engine/physics/collider.h"

namespace game::Ulvard::Terrolan {

void ReceiversInSphere::WhenOverlapBegins(Collider& other) {
  const Ref<DamageReceiver> receiver = other.Get<DamageReceiver>();
  if (!receiver || !scannerTriggerCollider || Clearance(*receiver) >= 0) return;
  OnReceiverEntered(*receiver, AddUnique(damageReceiversInRange, receiver));
}

void ReceiversInSphere::WhenOverlapEnds(Collider& other) {
  const Ref<DamageReceiver> receiver = other.Get<DamageReceiver>();
  // A receiver whose closest point is still inside stays listed, though this collider's overlap
  // has ended.
  if (!receiver || !scannerTriggerCollider || Clearance(*receiver) <= 0) return;
  if (Remove(damageReceiversInRange, receiver)) OnReceiverLeft(*receiver);
}

float ReceiversInSphere::Clearance(const DamageReceiver& receiver) const {
  const Vec3 center = scannerTriggerCollider->Object().PointToWorld(scannerTriggerCollider->Center());
  // Negative inside the sphere: with a radius of 10, a closest point 8 away gives -2.
  return Distance(receiver.GetClosestPoint(center), center) - scannerTriggerCollider->Radius();
}

void DamageReceiverScanner::OnReceiverEntered(DamageReceiver& receiver, bool isNew) {
  if (isNew) onDamageReceiverDetected.Raise(receiver);
}

void DamageReceiverScanner::OnReceiverLeft(DamageReceiver& receiver) { onDamageReceiverUndetected.Raise(receiver); }

void HealthModifierAreaBased::FillFromHierarchy() {
  rootTransform = Object();
  scannerTriggerCollider = GetInChildren<SphereCollider>();
}

void HealthModifierAreaBased::OnReceiverEntered(DamageReceiver&, bool) {
  onDamageReceiverDetected.Raise();
  if (triggerOnDamageReceiverDetected) Trigger();
}

void HealthModifierAreaBased::Trigger() {
  for (DamageReceiver& receiver : Alive(DamageReceiversInRange())) {
    // The area spares receivers that share its own root.
    if (receiver.rootTransform == rootTransform) continue;
    const Vec3 point = receiver.GetClosestPoint(Position());
    // The curve is read at the distance itself, not at a share of the radius. If it gives 0.5 at 4
    // units, a multiplier of 2 makes the strength 1.
    const float strength = effectFalloffCurve.Evaluate(Distance(point, Position())) * effectMultiplier;
    receiver.Receive(healthModifierSettings, point, rootTransform, strength);
  }
}

}  // namespace game::Ulvard::Terrolan
