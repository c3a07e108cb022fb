#pragma once

#include <unordered_map>

#include "driving/common/singleton.h"
#include "driving/wheels/ground_config.h"

namespace game {

// Remembers which objects of a scene are special ground, and knows the surface of all the others.
class GroundDetection : public Drosk::Singleton<GroundDetection> {
 public:
  Asset<GroundConfig> DefaultGroundConfig;

  // A scene without an instance is given one, from the template in the settings.
  static Asset<GroundConfig> GetDefaultGroundConfig();
  // Empty for ordinary ground.
  static Ref<IGroundEntity> GetGroundEntity(SceneObject& object);

 private:
  std::unordered_map<Ref<SceneObject>, Ref<IGroundEntity>> GroundsDictionary;
};

}  // namespace game
