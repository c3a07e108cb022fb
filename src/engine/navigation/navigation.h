#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace navigation {
class WalkableArea;
}

// Builds the navigation mesh from the solid colliders without a body, once its scene has woken. One at a time.
class NavigationMesh : public Component {
 public:
  Bounds area{{}, {150, 50, 150}};  // in the world
  LayerMask layers = LayerMask::Of(kDefaultLayer);
  float cellSize = 0.4f;
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float stepHeight = 0.5f;
  float maxSlope = 45;

  NavigationMesh();

 protected:
  void WhenStarted() override;
  void WhenDestroyed() override;

 private:
  std::shared_ptr<navigation::WalkableArea> baked;
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavigationPath {
  PathStatus status = PathStatus::Invalid;
  std::vector<Vec3> corners;
};

namespace navigation {

// The nearest point of the mesh within the radius.
std::optional<Vec3> Sample(Vec3 point, float radius);
NavigationPath FindPath(Vec3 from, Vec3 to);
// Whether FindPath would be complete; cheap enough for every actor on every frame.
bool CanReach(Vec3 from, Vec3 to);

}  // namespace navigation

}  // namespace engine
