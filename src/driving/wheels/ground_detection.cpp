/*
 * Tells wheels which surface an object has, through a shared instance that caches one component
 * lookup for each object touched.
 */
#include "driving/wheels/ground_detection.h"

#include "driving/common/driving_settings.h"
#include "engine/scene/template.h"

namespace game {

Asset<GroundConfig> GroundDetection::GetDefaultGroundConfig() {
  if (Instance()) return Instance()->DefaultGroundConfig;
  const Ref<GroundDetection> created = Instantiate(B::ResourcesSettings().DefaultGroundDetection);
  log::Info("GroundDetection has been created");
  return created->DefaultGroundConfig;
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(SceneObject& object) {
  if (!Instance()) {
    log::Error("Scene without GroundDetection");
    return nullptr;
  }
  // An empty result is stored too, so ordinary ground is searched only once; a ground entity added
  // to that object later goes unnoticed.
  const auto [entry, isNew] = Instance()->GroundsDictionary.try_emplace(object);
  if (isNew) entry->second = object.Get<IGroundEntity>();
  return entry->second;
}

}  // namespace game
