#pragma once

#include "app/game.h"
#include "engine/render/mesh.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class DamageableObject;

// One blow to a car, in the world. The force and the normal both point into the car.
struct DamageData {
  Vec3 DamagePoint{};
  Vec3 DamageForce{};
  Vec3 SurfaceNormal{};
  float MassFactor = 1;
};

// The damage that a part is about to take: the worst of one collision's points, not their sum.
struct DamageableObjectData {
  Ref<game::DamageableObject> DamageableObject;
  float Damage = 0;

  void TrySetMaxDamage(float damage) { Damage = std::max(Damage, damage); }
  void ApplyDamage();
};

// A mesh that can be dented, with whatever shows it and whatever collides as it. Until its first dent it stays the
// mesh that all cars of the kind share, so that they are drawn together.
struct DamageMeshData {
  Ref<SceneObject> Transform;
  Ref<MeshRenderer> MeshFilter{};
  Ref<engine::MeshCollider> MeshCollider{};
  Asset<engine::Mesh> Mesh;
  std::vector<Vec3> Verts{};  // the working copy; empty until it is needed
  bool Damaged = false;

  std::vector<Vec3>& EditVerts();
  // Hands a mesh with the working copy's vertices to the renderer and the collider.
  void ApplyDents(bool calculateNormals);
};

}  // namespace game
