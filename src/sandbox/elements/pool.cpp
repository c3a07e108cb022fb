/*
 * Hands out inactive copies of a template and takes them back. A taken object leaves the list, and
 * BackToPool returns it. An empty pool refills itself first.
 */
#include "sandbox/elements/pool.h"

#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace game {

Ref<SceneObject> Pool::AddToPool(int /*amount*/) {
  for (int made = 0; made < capacity; ++made) {
    const Ref<SceneObject> copy = Instantiate(orig, {.parent = Object()});
    objects.push_back(copy);
    for (Pooled& pooled : Alive(copy->GetAll<Pooled>())) pooled.SetPool(this);
    copy->SetActive(false);
  }
  return ElementOr(objects, 0);
}

Ref<SceneObject> Pool::GetFromPool() {
  if (objects.empty()) {
    AddToPool(capacity);
    log::Info("yes");
  }
  const Ref<SceneObject> object = ElementOr(objects, 0);
  Remove(objects, object);
  return object;
}

void Pool::BackToPool(SceneObject& object) {
  // An object already listed stops here, so it can't be handed out to two users.
  if (!AddUnique(objects, object)) return;
  object.SetParent(Object());
  object.SetActive(false);
}

void Pool::Lay(Vec3 point, Vec3 normal) {
  SceneObject& object = *GetFromPool();
  // Placed before it is activated, so its enabling code already finds it on the surface.
  object.SetPose(point, LookRotation(normal));
  object.SetParent(nullptr);
  object.SetActive(true);
}

float Pool::MeasureRadius() { return GetFromPool()->Get<SphereCollider>()->Radius(); }

}  // namespace game
