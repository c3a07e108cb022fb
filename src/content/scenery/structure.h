#pragma once

#include <utility>
#include <vector>

#include "content/kit/model.h"

namespace content {

// Gathers something that stands still, such as a house, onto one object: one mesh for each material, and a collider
// for each solid. Everything is in the object's own space.
class Structure {
 public:
  explicit Structure(SceneObject& object, std::string_view surfaceTag = tag::kConcrete);

  // A solid box between two opposite corners.
  Structure& Block(Vec3 corner, Vec3 opposite, Color color, Asset<Material> material = nullptr);
  // Solid as its convex hull.
  Structure& Solid(const Model& model, Asset<Material> material = nullptr);
  // Only seen.
  Structure& Trim(const Model& model, Asset<Material> material = nullptr);
  // Steps that climb towards +Z, turned by `heading`, from the middle of their foot. They are walked as a slope.
  Structure& Stairs(Vec3 foot, float heading, Vec3 size, Color color);

  SceneObject& Finish(bool castsShadow = true);

 private:
  SceneObject& object;
  std::vector<std::pair<Asset<Material>, Model>> looks;
};

// A ramp with a striped lip that rises along the heading from the middle of its foot.
SceneObject& AddRamp(Scene& scene, Vec3 foot, float heading, Vec3 size, Color color = palette::kTangerine);
// A rail fence on level ground.
SceneObject& AddFence(Scene& scene, Vec3 from, Vec3 to, Color color = palette::kSnow);

}  // namespace content
