#pragma once

#include <array>

#include "driving/damage/damage_data.h"
#include "engine/core/curve.h"

namespace engine {
class Body;
}

namespace game {

class DetachableObject;
class MoveableDO;

// How hard crashes treat a car.
struct DamageSettings {
  float DamageFactor = 1;
  float MaxCollisionMagnitude = 50;   // a force is capped at this
  float MaxImpulseMagnitude = 35;     // and the scaled impulse of a lasting contact at this
  float MaxDeformRadiusInMaxMag = 3;  // the reach of a capped force, in metres
  float DeformMultiplier = 0.3f;      // how far vertices and parts are pushed
  int MaxContactPoints = 2;
  float MinTimeBetweenCollisions = 0.1f;
  Curve DamageDistanceCurve;  // over the squared share of the reach: 0 at the blow, 1 at its rim
  bool UseNoise = true;
  int NoiseSize = 10;
  bool CalculateNormals = true;
};

// Turns a car's contacts into damage around each point of impact: it dents meshes, hurts parts, pushes them out of
// place and knocks them loose.
class VehicleDamageController : public Component, public DamageSettings {
 public:
  struct GizmoData {
    Vec3 ContactPoint, Normal, Force;
  };

  // What is never dented.
  Refs<MeshRenderer> IgnoreDeformMeshes;
  Refs<MeshCollider> IgnoreDeformColliders;
  Refs<SceneObject> IgnoreFindInChildsMeshesAndColliders;
  bool EnableLogAndGizmo = false;  // logs each collision's strength, and keeps the latest blows in GizmosData

  Signal<const DamageData&> OnDamageAction;

  std::array<GizmoData, 20> GizmosData;
  Vec3 LocalCenterPoint;  // the mean of all vertices that can be dented

  Vec3 CenterPoint() const { return Object().PointToWorld(LocalCenterPoint); }
  void CopySettings(const VehicleDamageController& other) { DamageSettings::operator=(other); }

  // Dents and harm take effect with the next FinalizeDamage.
  void SetDamage(const DamageData& data);
  void FinalizeDamage();
  // Public, since a part that hangs loose reports its own knocks here.
  void WhenContactBegins(const Contact& contact) override { Collide(contact, false); }

 protected:
  void WhenCreated() override;
  void WhileInContact(const Contact& contact) override { Collide(contact, true); }

 private:
  struct Blow;

  void FindMeshes();
  bool IsInIgnoredTree(const Component& part) const;
  void FindCenter();
  void Collide(const Contact& contact, bool lasting);
  float MassFactorOf(Ref<Body> other) const;
  void Record(const DamageData& data);
  void Dent(DamageMeshData& mesh, const Blow& blow) const;
  void HitParts(const Blow& blow);

  Ref<Body> RB;
  std::vector<DamageMeshData> DamageableMeshes;
  std::vector<DamageableObjectData> DamageableObjects;
  Refs<MoveableDO> MoveObjects;
  Refs<DetachableObject> DetachableObjects;
  float LastHitTime = 0;
  int CurrentGizmoIndex = 0;
};

}  // namespace game
