#pragma once

#include "combat/scene_service.h"

namespace game::Ulvard::inline Pooling {

class ObjectPool;

// Hands out pooled copies of any template, making pools as they are needed. Templates are told apart by name.
class PoolManager : public SceneService<PoolManager> {
 public:
  Ref<SceneObject> Get(SceneObject& prefab, Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr);
  // By the path of a template among the assets.
  Ref<SceneObject> Get(std::string_view resourceName, Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr);
  virtual ObjectPool& GetObjectPool(SceneObject& prefab);

 protected:
  void WhenCreated() override;

 private:
  Ref<ObjectPool> PoolNamed(std::string_view prefabName) const;

  Refs<ObjectPool> objectPools;
};

// A copy of the template: from the scene's pools if `pooled` and the scene has them, and otherwise a new one.
Ref<SceneObject> SpawnCopy(SceneObject& prefab, Vec3 position, Quat rotation, bool pooled);

// Clears the flag, with that warning, if the scene has no pools.
void CheckPooling(bool& usePoolManager, std::string_view warning);

}  // namespace game::Ulvard::inline Pooling
