#pragma once

#include "combat/combat.h"

namespace game::Ulvard::inline Pooling {

struct PooledObject {
  Ref<SceneObject> cachedGameObject;
};

// Reusable copies of one template. A copy is free whenever it is switched off.
class ObjectPool : public Component {
 public:
  Ref<SceneObject> prefab;
  int defaultStartingUnits = 3;

  // A free copy, or else a new one: placed, switched on, and moved under `parent` if there is one.
  virtual Ref<SceneObject> Get(Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr);
  virtual PooledObject CreateNewItem(bool active);
  virtual bool ContainsGameObject(Ref<SceneObject> object) const;
  // Never hands this copy out again. Destruction waits for the end of the frame, so whoever destroys one calls this.
  void Abandon(Ref<SceneObject> object);

 protected:
  void WhenStarted() override;

 private:
  Ref<SceneObject> FreeObject();

  std::vector<PooledObject> objectList;
  Ref<SceneObject> nursery;
};

}  // namespace game::Ulvard::inline Pooling
