#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace navigation {
class Carving;
class TileBaker;
class WalkableArea;
}  // namespace navigation

// Builds the navigation mesh from the solid colliders without a body, once its scene has woken, and then keeps it in
// step with what comes, goes, moves and comes to rest. One at a time.
class NavigationMesh : public Component {
 public:
  Bounds area{{}, {150, 50, 150}};                    // in the world
  LayerMask layers = LayerMask::Of(kDefaultLayer);    // what it is baked from
  LayerMask carvedBy = LayerMask::Of(kDefaultLayer);  // what changes it afterwards
  float cellSize = 0.4f;
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float stepHeight = 0.5f;
  float maxSlope = 45;

  NavigationMesh();
  ~NavigationMesh() override;

  // Whether every change that it has seen is in the mesh.
  bool IsSettled() const;

 protected:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenDestroyed() override;

 private:
  std::shared_ptr<navigation::WalkableArea> baked;
  std::unique_ptr<navigation::TileBaker> baker;
  std::unique_ptr<navigation::Carving> carving;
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
