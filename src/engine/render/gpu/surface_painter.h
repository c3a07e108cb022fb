#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/setting.h"
#include "engine/render/gpu/surface_shader.h"
#include "engine/render/gpu/texture_store.h"
#include "engine/render/graphics.h"

namespace engine::gpu {

// Draws the batches of a DrawList into whatever is bound, and keeps the meshes and the shader variants that it needs.
class SurfacePainter {
 public:
  SurfacePainter(TextureStore& textures, DrawStatistics& statistics) : textures(textures), statistics(statistics) {}

  // Sends the GPU what the calls below draw from.
  void Load(const DrawList& list, const Setting& setting);
  void DrawDepth(std::span<const DrawList::Batch> batches);
  void Draw(std::span<const DrawList::Batch> batches, bool softShadows = false);

  void FreeDead();
  int Size() const { return meshes.Size() + customVariants.Size(); }

 private:
  struct Geometry {
    Geometry();
    void Upload(const Mesh& mesh, GLenum usage) const;

    GlVertexArray layout;
    GlBuffer vertices, indices;
  };
  struct Variant {
    Program program;
    std::vector<Program::Uniform> properties;  // those that a content shader declares
  };
  using Variants = std::map<SurfaceFeatures, Variant>;

  void LoadBones(std::span<const DrawList::Placing> bones);
  const Variant& VariantOf(SurfaceFeatures features, const Asset<Shader>& custom);
  void Dress(const DrawList::Batch& batch, bool softShadows);
  void SetCustomProperties(const Variant& variant, const DrawList::Batch& batch);
  void Submit(const DrawList::Batch& batch);

  TextureStore& textures;
  DrawStatistics& statistics;
  AssetCache<Mesh, Geometry> meshes;
  Geometry loose;
  GlBuffer instances, settingBlock;
  GlTexture boneTexture;
  Variants plainVariants;
  AssetCache<Shader, Variants> customVariants;
  bool shadowed = false;
};

}  // namespace engine::gpu
