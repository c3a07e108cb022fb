/*
 * Turns contacts into blows and spreads each blow over whatever lies within its reach. WhenCreated
 * gathers the meshes and parts once. Collide then filters a contact by time and strength, chooses
 * its force and hands the points to SetDamage, which weighs the angle and builds a Blow. Dents and
 * harm wait in their records until FinalizeDamage, while movable and detachable parts respond at
 * once. Code that calls SetDamage directly must call FinalizeDamage afterwards.
 */
#include "driving/damage/vehicle_damage_controller.h"

#include "driving/common/action_extentions.h"
#include "driving/damage/damageable_object.h"
#include "driving/damage/detachable_object.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

constexpr float kImpulseScale = 0.001f;  // makes an impulse comparable with a speed
constexpr float kLeastStrength = 1;
constexpr float kLightMassRatio = 0.1f;
constexpr float kSquarenessScale = 0.3f;
constexpr float kGlancingSquareness = 0.02f;
constexpr float kPushScale = 0.01f;  // metres for each unit of force
constexpr float kLeastNoise = 0.5f;

}  // namespace

// A blow that counts, and how it fades with distance.
struct VehicleDamageController::Blow {
  Vec3 point;
  float reach;
  Vec3 push;     // how far it moves what it hits squarely, in the world
  float damage;  // to what it hits squarely
  const Curve& falloff;

  // Empty beyond its reach.
  std::optional<float> ShareAt(Vec3 offset) const {
    // A reach of zero also ends here, before the division. The curve is read at the squared share,
    // so an offset of half the reach looks up 0.25.
    if (LengthSquared(offset) >= Square(reach)) return std::nullopt;
    return falloff.Evaluate(LengthSquared(offset) / Square(reach));
  }
};

void VehicleDamageController::SetDamage(const DamageData& data) {
  const Vec3 force = ClampLength(data.DamageForce, MaxCollisionMagnitude);
  const Vec3 direction = Normalized(force);
  const float intoSurface = Clamp01(Dot(direction, data.SurfaceNormal));
  const float towardsCenter = Dot(direction, Normalized(CenterPoint() - data.DamagePoint));
  // A blow straight into the surface and towards the centre gives 1 * (1 + 1) * 0.3 = 0.6. One
  // that points directly away from the centre gives 0 and is dropped below.
  const float squareness = intoSurface * (towardsCenter + 1) * kSquarenessScale;
  if (squareness <= kGlancingSquareness) return;

  const float power = Length(force) * DamageFactor * data.MassFactor;
  // With the default settings and a mass factor of 1, a square blow of force 10 reaches 3 * 10 /
  // 50 = 0.6 m, pushes 10 * 0.6 * 0.01 * 0.3 = 0.018 m and does 6 damage. The mass factor lowers
  // reach and damage but not the push.
  const Blow blow{.point = data.DamagePoint,
                  .reach = MaxDeformRadiusInMaxMag * Ratio(power, MaxCollisionMagnitude),
                  .push = force * (DamageFactor * squareness * kPushScale * DeformMultiplier),
                  .damage = power * squareness,
                  .falloff = DamageDistanceCurve};
  for (DamageMeshData& mesh : DamageableMeshes) Dent(mesh, blow);
  HitParts(blow);
  ActionExtentions::SafeInvoke(OnDamageAction, data);
}

void VehicleDamageController::FinalizeDamage() {
  for (DamageMeshData& mesh : DamageableMeshes) mesh.ApplyDents(CalculateNormals);
  for (DamageableObjectData& part : DamageableObjects) part.ApplyDamage();
}

void VehicleDamageController::WhenCreated() {
  RB = Get<Body>();
  FindMeshes();
  DetachableObjects = GetAllInChildren<DetachableObject>();
  MoveObjects = GetAllInChildren<MoveableDO>(Search::WithInactive);
  for (const Ref<DamageableObject>& part : GetAllInChildren<DamageableObject>()) DamageableObjects.push_back({part});
  // Averages the meshes that FindMeshes collected, so it has to come after it.
  FindCenter();
}

void VehicleDamageController::FindMeshes() {
  for (MeshRenderer& view : Alive(GetAllInChildren<MeshRenderer>())) {
    if (!view.mesh || Contains(IgnoreDeformMeshes, Ref(view)) || IsInIgnoredTree(view)) continue;
    Ref<MeshCollider> collider = view.Get<MeshCollider>();
    if (Contains(IgnoreDeformColliders, collider)) collider = nullptr;
    // The collider takes the mesh that is shown, so that one working copy of the vertices serves
    // both.
    if (collider) collider->SetMesh(view.mesh);
    DamageableMeshes.push_back(
        {.Transform = view.Object(), .MeshFilter = view, .MeshCollider = collider, .Mesh = view.mesh});
  }
  // The second pass adds colliders that no renderer in the first pass has claimed, such as those
  // on objects without a visible mesh.
  for (const Ref<MeshCollider>& collider : GetAllInChildren<MeshCollider>()) {
    const bool taken = std::ranges::count(DamageableMeshes, collider, &DamageMeshData::MeshCollider) > 0;
    if (taken || !collider->SharedMesh() || Contains(IgnoreDeformColliders, collider) || IsInIgnoredTree(*collider))
      continue;
    DamageableMeshes.push_back(
        {.Transform = collider->Object(), .MeshCollider = collider, .Mesh = collider->SharedMesh()});
  }
}

bool VehicleDamageController::IsInIgnoredTree(const Component& part) const {
  return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders,
                             [&](Ref<SceneObject> root) { return root && part.Object().IsWithin(root); });
}

void VehicleDamageController::FindCenter() {
  Vec3 sum;
  int count = 0;
  for (const DamageMeshData& mesh : DamageableMeshes) {
    for (const Mesh::Vertex& vertex : mesh.Mesh->vertices)
      sum += mesh.Transform->PointToWorld(vertex.position) - Position();
    count += Count(mesh.Mesh->vertices);
  }
  // The sum holds offsets from the car's position, not points, so it is converted as a vector.
  // Every vertex weighs the same, and a finely divided mesh pulls the centre towards itself.
  LocalCenterPoint = Object().VectorToLocal(sum * Ratio(1, count));
}

void VehicleDamageController::Collide(const Contact& contact, bool lasting) {
  // The pause is shared by the whole car, including knocks passed on by hanging parts. Contacts
  // too weak to count don't restart it.
  if (clocks::Now() - LastHitTime < MinTimeBetweenCollisions) return;
  const Vec3 impulse = ClampLength(contact.impulse * kImpulseScale, MaxImpulseMagnitude);
  // A car being squeezed may hardly move against the other body, so a lasting contact can count by
  // its impulse instead: an impulse of 8000 scales to 8 and outweighs a relative speed of 1.
  const bool crushed = lasting && Length(impulse) >= Length(contact.relativeVelocity);
  const Vec3 force = crushed ? impulse : contact.relativeVelocity;
  if (Length(force) * DamageFactor <= kLeastStrength) return;

  for (int i = 0; i < std::min(MaxContactPoints, Count(contact.points)); ++i) {
    const ContactPoint& at = contact.points[i];
    const Vec3 normal = crushed ? Normalized(contact.impulse) : at.normal;
    // In a lasting contact the force may point out of the car. Force and normal are then turned
    // round together, which keeps the angle between them and aims the blow inwards.
    const float inwards = lasting && Dot(force, at.point - CenterPoint()) > 0 ? -1 : 1;
    const DamageData data{at.point, force * inwards, normal * inwards, MassFactorOf(contact.body)};
    SetDamage(data);
    if (EnableLogAndGizmo) Record(data);
  }
  if (EnableLogAndGizmo && crushed) log::Info("impuls {0}", Length(force));
  if (EnableLogAndGizmo && !crushed) log::Info("relativeVelocity {0}", Length(force));
  // Runs after the loop, so that all points of the contact share one mesh rebuild and a part takes
  // only the worst of them.
  FinalizeDamage();
  LastHitTime = clocks::Now();
}

float VehicleDamageController::MassFactorOf(Ref<Body> other) const {
  if (!other || other->IsKinematic()) return 1;
  const float ratio = Clamp01(Ratio(other->Mass(), RB->Mass()));
  // Light bodies hit more softly: a mass ratio of 0.04 gives 0.2, while anything above 0.1 counts
  // in full.
  return ratio <= kLightMassRatio ? std::sqrt(ratio) : 1;
}

void VehicleDamageController::Record(const DamageData& data) {
  GizmosData[CurrentGizmoIndex] = {data.DamagePoint, data.SurfaceNormal, data.DamageForce};
  // The index wraps round, so a new blow overwrites the oldest once the array is full.
  CurrentGizmoIndex = (CurrentGizmoIndex + 1) % Count(GizmosData);
}

void VehicleDamageController::Dent(DamageMeshData& mesh, const Blow& blow) const {
  if (!mesh.Transform) return;
  const Vec3 point = mesh.Transform->PointToLocal(blow.point);
  // Leaves before EditVerts, so a mesh out of reach gets no working copy.
  if (!mesh.Mesh->bounds.Intersects({point, Vec3(blow.reach / 2)})) return;
  const Vec3 push = mesh.Transform->DirectionToLocal(blow.push);
  for (Vec3& vertex : mesh.EditVerts()) {
    const std::optional<float> share = blow.ShareAt(vertex - point);
    if (!share) continue;
    // Varies the push from vertex to vertex so that the dent looks uneven: a noise value of 0.3
    // gives a factor of 0.8.
    const float crumple = UseNoise ? Noise(vertex.x * NoiseSize, vertex.y * NoiseSize) + kLeastNoise : 1;
    vertex += push * *share * crumple;
    mesh.Damaged = true;
  }
}

void VehicleDamageController::HitParts(const Blow& blow) {
  for (DamageableObjectData& record : DamageableObjects) {
    const Ref<DamageableObject> part = record.DamageableObject;
    if (!part || part->IsDead()) continue;
    if (const auto share = blow.ShareAt(part->CenterPoint() - blow.point)) record.TrySetMaxDamage(blow.damage * *share);
  }
  for (MoveableDO& part : Alive(MoveObjects)) {
    const auto share = blow.ShareAt(part.CenterPoint() - blow.point);
    // Moves the part straight away, so several points of one collision add up here, unlike the
    // harm recorded above.
    if (share && !part.IsDead()) part.MoveObject(part.Object().DirectionToLocal(blow.push) * *share);
  }
  for (DetachableObject& part : Alive(DetachableObjects)) {
    const Vec3 point = part.Object().PointToLocal(blow.point);
    for (const Vec3& checkPoint : part.DamageCheckPoints) {
      // Each check point within reach counts as its own blow, so under UseLoseHealth two of them
      // both wear the part down.
      if (const auto share = blow.ShareAt(checkPoint - point)) part.SetDamageForce(blow.damage * *share);
    }
  }
}

}  // namespace game
