#pragma once

#include "app/game.h"

namespace game {

class Pool;

// A component on a pooled object that finds its own way back.
class Pooled : public Component {
 public:
  void SetPool(Ref<Pool> home) { pool = home; }

 protected:
  Ref<Pool> pool;
};

// Keeps inactive copies of one template as its children, and makes more when they run out.
class Pool : public Component {
 public:
  Ref<SceneObject> orig;
  Refs<SceneObject> objects;
  int capacity = 1;  // copies made at a time

  // Makes `capacity` copies, whatever the amount, and gives the first object in the pool.
  Ref<SceneObject> AddToPool(int amount);
  // Still inactive, and still a child of the pool.
  Ref<SceneObject> GetFromPool();
  // Returning an object twice is harmless.
  void BackToPool(SceneObject& object);

  // Takes an object and lays it on a surface, looking along the normal.
  void Lay(Vec3 point, Vec3 normal);
  // The radius of the objects' sphere collider. The one that is measured stays out of the pool.
  float MeasureRadius();

 protected:
  void WhenCreated() override { AddToPool(capacity); }
};

}  // namespace game
