/*
 * Gathers coloured models and colliders onto one scene object, and builds ramps and fences.
 * Colliders are added at once, but looks are only collected by material until `Finish` turns each
 * group into a mesh. `Finish` therefore comes last, and once: a model added later is not drawn,
 * and a second call would add the same meshes again. The structure keeps a reference to its
 * object, which must outlive it.
 */
#include "content/scenery/structure.h"

#include "engine/physics/collider.h"

namespace content {

using namespace palette;

Structure::Structure(SceneObject& object, std::string_view surfaceTag) : object(object) { object.tag = surfaceTag; }

Structure& Structure::Block(Vec3 corner, Vec3 opposite, Color color, Asset<Material> material) {
  // The corners may come in any order: (2, 0, 1) and (0, 3, -1) give the size (2, 3, 2) about (1,
  // 1.5, 0).
  const Vec3 size = glm::abs(opposite - corner), center = (corner + opposite) / 2.f;
  object.Add<BoxCollider>(size, center);
  return Trim(Box(size, 0).At(center).Painted(color), std::move(material));
}

Structure& Structure::Solid(const Model& model, Asset<Material> material) {
  object.Add<MeshCollider>(model.ToMesh(), /*convex=*/true);
  return Trim(model, std::move(material));
}

Structure& Structure::Trim(const Model& model, Asset<Material> material) {
  // Models with the same material are merged into one entry. A null material is a key like any
  // other, so plain parts share a mesh too.
  const auto look = std::ranges::find(looks, material, &decltype(looks)::value_type::first);
  if (look == looks.end()) {
    looks.emplace_back(std::move(material), model);
  } else {
    look->second += model;
  }
  return *this;
}

Structure& Structure::Stairs(Vec3 foot, float heading, Vec3 size, Color color) {
  constexpr float kRise = 0.25f;
  // The steps divide the height evenly, so the last one ends exactly at the top: a height of 1.1
  // gives 4 steps of 0.275 rather than 0.25.
  const int count = RoundToInt(size.y / kRise);
  const float run = size.z / count;
  Model steps;
  for (int step = 0; step < count; ++step) {
    const float top = size.y * (step + 1) / count;
    steps +=
        Box({size.x, top, run}, 0).At({0, top / 2, (step + 0.5f) * run}).Painted(color.Shaded(step % 2 ? 0.92f : 1));
  }
  const auto place = [&](const Model& model) { return model.Turned({0, heading, 0}).At(foot); };
  // Goes round `Solid` because the collider is a smooth wedge while the steps are what is drawn.
  // The slope meets the back edge of each step, and both go through `place` so that they stay
  // aligned.
  object.Add<MeshCollider>(place(Wedge(size).At({0, size.y / 2, size.z / 2})).ToMesh(), /*convex=*/true);
  return Trim(place(steps));
}

SceneObject& Structure::Finish(bool castsShadow) {
  for (const auto& [material, model] : looks) AddModel(object, model.ToMesh(), material).castsShadow = castsShadow;
  return object;
}

SceneObject& AddRamp(Scene& scene, Vec3 foot, float heading, Vec3 size, Color color) {
  const Quat slope = LookRotation({0, size.y, size.z});
  // `along` runs from 0 at the foot to 1 at the top. The small lift keeps the paint from lying in
  // the same plane as the ramp.
  const auto onSlope = [&](const Model& paint, float along) {
    return paint.Rotated(slope).At(Vec3{0, size.y, size.z} * along + kUp * 0.02f);
  };
  const Model chevron = Box({size.x * 0.3f, 0.02f, 0.35f}, 0).Turned({0, 30, 0}).At({size.x * 0.12f, 0, 0}).Mirrored();

  Structure ramp(scene.Add("Ramp", foot, {0, heading, 0}), tag::kMetal);
  ramp.Solid(Wedge(size).At({0, size.y / 2, size.z / 2}).Painted(color));
  for (const float along : {0.25f, 0.45f, 0.65f}) ramp.Trim(onSlope(chevron.Painted(kSnow), along));
  constexpr int kStripes = 8;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const Model paint =
        Box({size.x / kStripes, 0.02f, size.z * 0.1f}, 0).Painted(stripe % 2 ? kCharcoal : kSignalYellow);
    // On a ramp 4 wide the stripes are 0.5 wide and centred from -1.75 to 1.75, which covers it
    // from edge to edge. Being trim, they leave the collider a plain wedge.
    ramp.Trim(onSlope(paint.At({size.x * ((stripe + 0.5f) / kStripes - 0.5f), 0, 0}), 0.95f));
  }
  return ramp.Finish();
}

SceneObject& AddFence(Scene& scene, Vec3 from, Vec3 to, Color color) {
  constexpr float kPostSpacing = 2.5f;
  const float length = Distance(from, to);
  // Spacing stretches to fit whole spans: 6 m gives 2 spans with posts 3 m apart. A very short
  // fence still has one span and two posts.
  const int spans = std::max(1, RoundToInt(length / kPostSpacing));
  // The fence runs along its own +Z, so the two ends must differ to give it a direction.
  SceneObject& fence = scene.Add("Fence", from, EulerAngles(LookRotation(to - from)));
  fence.Add<BoxCollider>(Vec3{0.2f, 1.1f, length}, Vec3{0, 0.55f, length / 2});
  const Model posts = Box({0.18f, 1.2f, 0.18f}, 0).At({0, 0.6f, 0}).Repeated(spans + 1, {0, 0, length / spans});
  const Model rails = Box({0.07f, 0.16f, length}, 0).At({0, 0.45f, length / 2}).Repeated(2, {0, 0.45f, 0});
  AddModel(fence, (posts + rails).Painted(color).ToMesh());
  return fence;
}

}  // namespace content
