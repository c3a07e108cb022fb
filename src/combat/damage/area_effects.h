#pragma once

#include "combat/damage/health_modifier.h"
#include "combat/modules/module.h"
#include "engine/core/curve.h"

namespace engine {
class SphereCollider;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class DamageReceiver;

// Keeps a list of the receivers that reach into a sphere trigger. Disabling it empties the list.
class ReceiversInSphere : public Component {
 public:
  Ref<SphereCollider> scannerTriggerCollider;

  const Refs<DamageReceiver>& DamageReceiversInRange() const { return damageReceiversInRange; }

 protected:
  void WhenDisabled() override { damageReceiversInRange.clear(); }
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

  // For each of a receiver's colliders that enters; `isNew` if the receiver was not listed yet.
  virtual void OnReceiverEntered(DamageReceiver& receiver, bool isNew) = 0;
  virtual void OnReceiverLeft(DamageReceiver&) {}

 private:
  // From the sphere's surface to the receiver's closest point; negative inside.
  float Clearance(const DamageReceiver& receiver) const;

  Refs<DamageReceiver> damageReceiversInRange;
};

// Announces receivers as they come into its sphere and leave it.
class DamageReceiverScanner : public ReceiversInSphere {
 public:
  Signal<Ref<DamageReceiver>> onDamageReceiverDetected, onDamageReceiverUndetected;

 protected:
  void OnReceiverEntered(DamageReceiver& receiver, bool isNew) override;
  void OnReceiverLeft(DamageReceiver& receiver) override;
};

// A blast or a repair field: it damages and heals every receiver in its sphere but those of its own vehicle.
class HealthModifierAreaBased : public ReceiversInSphere, public IRootTransformUser {
 public:
  // Each arrival then affects all that are in range, the earlier ones again.
  bool triggerOnDamageReceiverDetected = true;
  HealthModifier healthModifierSettings;
  float maxEffectDistance = 2000;                 // a note for designers: the sphere and the curve set the reach
  Curve effectFalloffCurve = Curve::Constant(1);  // over metres
  float effectMultiplier = 1;
  Ref<SceneObject> rootTransform;

  Signal<> onDamageReceiverDetected;

  void FillFromHierarchy();
  void SetRootTransform(Ref<SceneObject> root) override { rootTransform = root; }
  void SetEffectMultiplier(float multiplier) { effectMultiplier = multiplier; }
  void Trigger();

 protected:
  void OnReceiverEntered(DamageReceiver& receiver, bool isNew) override;
};

}  // namespace game::Ulvard::Terrolan
