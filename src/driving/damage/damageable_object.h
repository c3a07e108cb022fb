#pragma once

#include <optional>

#include "app/game.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// The health of one part of a car. It dies once, and is never healed.
class DamageableObject : public Component {
 public:
  float Health = 100;
  float MaxDamage = kInfinity;  // from one hit

  Signal<float> OnChangeHealthAction;  // the change, which is negative
  Signal<> OnDeathAction;

  float InitHealth = 0;
  float HealthPercent = 0;  // 0..1

  bool IsDead() const { return Health <= 0; }
  // What shows the mesh on its own object, if anything does.
  Ref<MeshRenderer> MeshFilter();
  // The mean of that mesh's vertices, or its origin.
  Vec3 LocalCenterPoint();
  Vec3 CenterPoint() { return Object().PointToWorld(LocalCenterPoint()); }

  virtual void InitDamageObject();
  virtual void SetDamage(float damage);
  float GetClampedDamage(float damage) const { return Clamp(damage, 0.f, MaxDamage); }
  void Kill();
  void Death();

 protected:
  void WhenCreated() override { InitDamageObject(); }
  virtual void DoDeath() {}

  bool IsInited = false;

 private:
  Ref<MeshRenderer> _MeshFilter;
  std::optional<Vec3> _LocalCenterPoint;
};

// A part that a crash also pushes out of place.
class MoveableDO : public DamageableObject {
 public:
  virtual void MoveObject(Vec3 offset) { Object().SetLocalPosition(Object().LocalPosition() + offset); }
};

}  // namespace game
