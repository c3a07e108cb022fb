/*
 * Applies gathered damage in one step: a part takes one hit, and a mesh is rebuilt once for all
 * its new dents.
 */
#include "driving/damage/damage_data.h"

#include "driving/damage/damageable_object.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game {

void DamageableObjectData::ApplyDamage() {
  // Taking the value also clears it, so the next collision starts from zero.
  const float damage = std::exchange(Damage, 0);
  if (damage > 0 && DamageableObject) DamageableObject->SetDamage(damage);
}

std::vector<Vec3>& DamageMeshData::EditVerts() {
  if (Verts.empty()) {
    for (const engine::Mesh::Vertex& vertex : Mesh->vertices) Verts.push_back(vertex.position);
  }
  return Verts;
}

void DamageMeshData::ApplyDents(bool calculateNormals) {
  if (!std::exchange(Damaged, false)) return;
  // Edits a copy, because other cars may still be drawn with the current mesh.
  engine::Mesh dented = *Mesh;
  for (size_t i = 0; i < Verts.size(); ++i) dented.vertices[i].position = Verts[i];
  if (calculateNormals) dented.RecalculateNormals();
  dented.RecalculateBounds();
  Mesh = MakeAsset(std::move(dented));
  if (MeshFilter) MeshFilter->mesh = Mesh;
  if (MeshCollider) MeshCollider->SetMesh(Mesh);
}

}  // namespace game
