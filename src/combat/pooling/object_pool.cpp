/*
 * Lends out copies of one template and takes them back without being told: switching a copy off is
 * what returns it. Get looks for such a copy and makes another when there is none, so the pool
 * grows to the largest number in use at once.
 */
#include "combat/pooling/object_pool.h"

#include "engine/scene/template.h"

namespace game::Ulvard::inline Pooling {

void ObjectPool::WhenStarted() {
  if (!prefab) return;
  for (int unit = 0; unit < defaultStartingUnits; ++unit) CreateNewItem(false);
}

Ref<SceneObject> ObjectPool::Get(Vec3 position, Quat rotation, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = FreeObject();
  // Posed while still off, so that the copy does not wake up where it was last used.
  object->SetPose(position, rotation);
  object->SetActive(true);
  if (parent) object->SetParent(parent);
  return object;
}

Ref<SceneObject> ObjectPool::FreeObject() {
  // Drops copies that have been destroyed, since the loop below reads each one.
  std::erase_if(objectList, [](const PooledObject& pooled) { return !pooled.cachedGameObject; });
  for (const PooledObject& pooled : objectList) {
    if (!pooled.cachedGameObject->IsActiveSelf()) return pooled.cachedGameObject;
  }
  return CreateNewItem(false).cachedGameObject;
}

PooledObject ObjectPool::CreateNewItem(bool active) {
  // Made under an inactive parent, so that an explosion does not go off at the origin before it is first used.
  if (!nursery) {
    nursery = Object().AddChild("Nursery");
    nursery->SetActive(false);
  }
  const Ref<SceneObject> object = Instantiate(prefab, {kZero, kNoRotation, nursery});
  // Set before the copy leaves the nursery, or it would become active on moving under the pool.
  object->SetActive(active);
  object->SetParent(Object());
  return objectList.emplace_back(PooledObject{object});
}

bool ObjectPool::ContainsGameObject(Ref<SceneObject> object) const {
  return std::ranges::find(objectList, object, &PooledObject::cachedGameObject) != objectList.end();
}

void ObjectPool::Abandon(Ref<SceneObject> object) {
  std::erase_if(objectList, [&](const PooledObject& pooled) { return pooled.cachedGameObject == object; });
}

}  // namespace game::Ulvard::inline Pooling
