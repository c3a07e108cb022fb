/*
 * Keeps a part's health and announces its changes and its death. SetDamage and Kill both end in
 * Death, and both do nothing to a dead part, which is why it dies once through them.
 */
#include "driving/damage/damageable_object.h"

#include "driving/common/action_extentions.h"
#include "engine/render/renderer.h"

namespace game {

using ActionExtentions::SafeInvoke;

Ref<MeshRenderer> DamageableObject::MeshFilter() {
  if (!_MeshFilter) _MeshFilter = Get<MeshRenderer>();
  return _MeshFilter;
}

Vec3 DamageableObject::LocalCenterPoint() {
  // Computed once and kept, so later dents don't move the centre.
  if (_LocalCenterPoint) return *_LocalCenterPoint;
  Vec3 center;
  if (MeshFilter() && MeshFilter()->mesh) {
    const std::vector<Mesh::Vertex>& vertices = MeshFilter()->mesh->vertices;
    for (const Mesh::Vertex& vertex : vertices) center += vertex.position / static_cast<float>(vertices.size());
  }
  return _LocalCenterPoint.emplace(center);
}

void DamageableObject::InitDamageObject() {
  if (std::exchange(IsInited, true)) return;
  InitHealth = Health;
  HealthPercent = 1;
}

void DamageableObject::SetDamage(float damage) {
  if (IsDead()) return;
  damage = GetClampedDamage(damage);
  Health -= damage;
  // Glass never learns its full health, so it is either whole or gone.
  HealthPercent = IsDead() ? 0 : InitHealth > 0 ? Clamp01(Health / InitHealth) : 1;
  // Reports the clamped hit, even beyond the health left: 30 damage on 10 health reports -30 and
  // leaves -20. Kill reports just what was left.
  SafeInvoke(OnChangeHealthAction, -damage);
  if (IsDead()) Death();
}

void DamageableObject::Kill() {
  if (IsDead()) return;
  SafeInvoke(OnChangeHealthAction, -Health);
  Health = HealthPercent = 0;
  Death();
}

void DamageableObject::Death() {
  SafeInvoke(OnDeathAction);
  DoDeath();
}

}  // namespace game
