#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// Something that knows where each of its guns should aim to hit a moving target.
class ILeadTargetInfo {
 public:
  virtual Ref<SceneObject> Target() const = 0;
  virtual const std::vector<Vec3>& LeadTargetPositions() const = 0;

 protected:
  ~ILeadTargetInfo() = default;
};

}  // namespace game::Ulvard::Terrolan
