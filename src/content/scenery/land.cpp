/*
 * Shapes a terrain from a design's height and paint functions, and builds coloured, faceted meshes
 * to show it. The design works in world places while the terrain data counts from the area's
 * corner, so each crossing adds or takes off area.min.
 */
#include "content/scenery/land.h"

#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "engine/core/random.h"

namespace content {

float Rise(float from, float to, float at) { return SmoothStep(0, 1, InverseLerp(from, to, at)); }

CarvedLand::CarvedLand(Design plan) : design(std::move(plan)) {
  const auto height = [this](Vec2 place) { return design.height(place + design.area.min); };
  const auto paint = [this](Vec3 point, Vec3 normal) { return design.paint(point + Corner(), normal); };
  const auto colorOf = [&](Vec3 point, Vec3 normal) {
    const int layer = paint(point, normal);
    // Y is divided by less than X and Z, so the patches are flatter than they are wide, like beds
    // of rock.
    const float mottle = 0.92f + 0.2f * Noise(point.x / 5, point.y / 2, point.z / 5);
    return design.layers[layer].color.Shaded(layer >= design.firstRockLayer ? mottle : 1);
  };

  TerrainData shaped = TerrainData::Shaped(design.area.size, design.resolution, height);
  shaped.Paint(design.layers, paint);
  data = MakeAsset(std::move(shaped));
  for (const Asset<Mesh>& tile : data->BuildMeshes())
    tiles.push_back(Model(*tile).Faceted().PaintedBy(colorOf).ToMesh());
}

int CarvedLand::LayerAt(Vec2 place) const {
  // The area is checked first, so that the data is not asked for places outside it.
  return design.area.Contains(place) ? design.paint(OnGround(place), data->NormalAt(place - design.area.min)) : -1;
}

Terrain& CarvedLand::AddTo(Scene& scene) const {
  SceneObject& land = scene.Add("Ground", Corner());
  land.tag = tag::kDirt;
  // Not beside the collider, or footsteps would take the tiles' one texture for all of the layers.
  SceneObject& looks = land.AddChild("Tiles");
  for (const Asset<Mesh>& tile : tiles) AddModel(looks, tile, materials::Soil());
  return land.Add<Terrain>(data);
}

}  // namespace content
