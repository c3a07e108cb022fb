#pragma once

#include "combat/damage/health_modifier.h"

namespace game::Ulvard::Terrolan {

class Damageable;

// Where hits land: it sits beside colliders, and passes what strikes them on to a Damageable and to any listener.
class DamageReceiver : public Component {
 public:
  Ref<Damageable> damageable;  // once created, change it with SetDamageable
  bool disableCollidersOnDamageableDestroyed = true;
  Ref<SceneObject> rootTransform;  // of its vehicle

  Signal<const HealthChange&> onDamaged, onHealed;
  Signal<const Contact&> onCollision;
  Signal<> onActivated, onDeactivated;

  void FillFromHierarchy();
  virtual void SetDamageable(Ref<Damageable> newDamageable);
  virtual Asset<Terrolan::HealthType> HealthType() const;

  virtual void Damage(const HealthChange& damage) { onDamaged.Raise(damage); }
  virtual void Heal(const HealthChange& healing) { onHealed.Raise(healing); }
  // Takes the modifier's damage and then its healing for this kind of health, both times `scale`.
  void Receive(const HealthModifier& modifier, Vec3 point, Ref<SceneObject> source, float scale = 1);
  // Passes it on if it touched one of its own colliders.
  virtual void OnCollision(const Contact& collision);

  // Switches its colliders.
  virtual void SetActivation(bool activated);
  virtual Vec3 GetClosestPoint(Vec3 position) const;
  const Refs<Collider>& Colliders() const { return colliders; }

 protected:
  void WhenCreated() override;

 private:
  void Attach();
  void Detach();

  Refs<Collider> colliders;
  // Its own links, apart from whatever a recipe has wired between the same two.
  Subscription damageLink{}, healLink{}, collisionLink{}, destroyedLink{}, restoredLink{};
};

}  // namespace game::Ulvard::Terrolan
