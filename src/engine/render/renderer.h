#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// Something that is drawn. Switch it with SetEnabled. Renderers with the same mesh and material are drawn together,
// even if they override colours.
class Renderer : public Component {
 public:
  static constexpr int kEverySlot = -1;

  std::vector<Asset<Material>> materials;  // one a slot; plain lit vertex colour where there is none
  bool castsShadow = true;
  float sortBias = 0;  // metres; what is blended is sorted as if it were this much nearer

  // This renderer's override, or else the material's value, or else the property's neutral value.
  Color GetColor(std::string_view property = kColor, int slot = 0) const;
  Vec4 GetVector(std::string_view property, int slot = 0) const;
  Asset<Texture> GetTexture(std::string_view property = kMainTexture, int slot = 0) const;
  void Set(std::string_view property, PropertyValue value, int slot = kEverySlot);
  void SetTextureOffset(Vec2 offset, std::string_view texture = kMainTexture);
  Vec2 TextureScale(std::string_view texture = kMainTexture) const;

  virtual Bounds WorldBounds() const = 0;
  // Whether it lies in the frustum of a running camera that shows its layer. Needs no window.
  bool IsVisible() const;

  // The drawing side. None of it runs in a frame that is not drawn.
  virtual void AddTo(DrawList& list) const = 0;
  const Material& MaterialIn(int slot) const;
  // The override, or else the material's value; null when there is neither.
  const PropertyValue* FindProperty(std::string_view property, int slot) const;
  // Whether it overrides something that copies in one draw call cannot differ in.
  bool NeedsOwnDrawCall(int slot) const;

 protected:
  Renderer();

 private:
  struct Override {
    int slot;
    MaterialProperty property;

    bool Reaches(int wanted) const { return slot == kEverySlot || slot == wanted; }
  };

  std::vector<Override> overrides;  // later ones win
};

class MeshRenderer : public Renderer {
 public:
  Asset<Mesh> mesh;

  explicit MeshRenderer(Asset<Mesh> mesh = nullptr, Asset<Material> material = nullptr);

  Bounds WorldBounds() const override;
  void AddTo(DrawList& list) const override;
};

// A figure of rigid parts drawn as one mesh: each vertex is in the space of the bone that it names. A bone that is
// inactive or gone hides its part. A crowd that shares the mesh is one draw call a pass.
class RiggedRenderer : public MeshRenderer {
 public:
  Refs<SceneObject> bones;
  Asset<Mesh> shadowMesh;  // a plainer one on the same bones, to cast its shadow

  using MeshRenderer::MeshRenderer;

  Bounds WorldBounds() const override;
  void AddTo(DrawList& list) const override;
};

}  // namespace engine
