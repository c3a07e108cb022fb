/*
 * Finds or makes the pool for a template and passes the request on to it. Pools already in the
 * scene are collected on creation, and later ones become children of the manager. Both forms of
 * Get look for a pool by template name first, and fall back on GetObjectPool, which compares the
 * template itself. SpawnCopy and CheckPooling let callers work in scenes without a manager.
 */
#include "combat/pooling/pool_manager.h"

#include "combat/pooling/object_pool.h"
#include "engine/scene/assets.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"

namespace game::Ulvard::inline Pooling {

void PoolManager::WhenCreated() {
  SceneService::WhenCreated();
  objectPools = FindAll<ObjectPool>();
}

Ref<SceneObject> PoolManager::Get(SceneObject& prefab, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
  const Ref<ObjectPool> pool = PoolNamed(prefab.name);
  return (pool ? *pool : GetObjectPool(prefab)).Get(position, rotation, parent);
}

Ref<SceneObject> PoolManager::Get(std::string_view resourceName, Vec3 position, Quat rotation,
                                  Ref<SceneObject> parent) {
  // Tried before the assets, so a template that already has a pool by this name need not be
  // loaded, or even be among them.
  if (const Ref<ObjectPool> pool = PoolNamed(resourceName)) return pool->Get(position, rotation, parent);
  const Ref<SceneObject> prefab = assets::Has(resourceName) ? assets::LoadTemplate(resourceName) : nullptr;
  if (prefab) return GetObjectPool(*prefab).Get(position, rotation, parent);
  log::Error("No prefab with name {} found in Resources folder, cannot create pool!", resourceName);
  return nullptr;
}

Ref<ObjectPool> PoolManager::PoolNamed(std::string_view prefabName) const {
  for (const Ref<ObjectPool> pool : objectPools) {
    // The list can hold pools that are gone or have no template, and both are passed over.
    if (pool && pool->prefab && pool->prefab->name == prefabName) return pool;
  }
  return nullptr;
}

ObjectPool& PoolManager::GetObjectPool(SceneObject& prefab) {
  for (const Ref<ObjectPool> pool : objectPools) {
    if (pool && pool->prefab == prefab) return *pool;
  }
  ObjectPool& pool = Object().AddChild(prefab.name + "Pool").Add<ObjectPool>();
  // Set before the pool is returned, because a Get on the still empty pool copies the template at
  // once.
  pool.prefab = prefab;
  objectPools.push_back(pool);
  return pool;
}

Ref<SceneObject> SpawnCopy(SceneObject& prefab, Vec3 position, Quat rotation, bool pooled) {
  const Ref<PoolManager> pools = pooled ? PoolManager::Instance() : nullptr;
  return pools ? pools->Get(prefab, position, rotation) : Instantiate(prefab, {position, rotation});
}

void CheckPooling(bool& usePoolManager, std::string_view warning) {
  if (!usePoolManager || PoolManager::Instance()) return;
  // With the flag cleared, another check of it returns early and does not repeat the warning.
  usePoolManager = false;
  log::Warning("{}", warning);
}

}  // namespace game::Ulvard::inline Pooling
