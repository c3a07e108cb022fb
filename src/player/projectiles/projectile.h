#pragma once

#include "app/game.h"

namespace game::Tolvane::Karvesk::Legacy {

// A bullet. What it does to the thing that it hits goes by that thing's tag and layer, and every rule that fits
// applies.
class Projectile : public Component {
 public:
  float destroyAfter = 0;  // scaled seconds of flight
  bool destroyOnImpact = false;
  float minDestroyTime = 0, maxDestroyTime = 0;  // otherwise it lives this much longer
  // One of each array is picked at random.
  Refs<SceneObject> bloodImpactPrefabs, metalImpactPrefabs, dirtImpactPrefabs, concreteImpactPrefabs;
  Refs<SceneObject> otherImpactPrefabs;  // for whatever has none of those four tags

 protected:
  void WhenStarted() override;
  void WhenContactBegins(const Contact& contact) override;

 private:
  // Null for a tag that names no surface.
  const Refs<SceneObject>* ImpactPrefabsFor(std::string_view tag) const;
};

}  // namespace game::Tolvane::Karvesk::Legacy
