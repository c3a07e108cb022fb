#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/viewpoint.h"

namespace engine {

// What one pass draws, gathered from the renderers and grouped into as few draw calls as their looks allow. It knows
// nothing of the graphics library, and points into the renderers: it is good for one frame.
class DrawList {
 public:
  enum class Purpose { Picture, Shadows };

  // The top three rows of a matrix.
  using Placing = std::array<Vec4, 3>;

  // What may differ between the copies in one draw call.
  struct Instance {
    Placing placing{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    Color color = kWhite;
    Color emission = kBlack;
    float firstBone = 0, boneCount = 0;
  };

  // What the copies in one draw call share.
  struct Look {
    const Mesh* mesh = nullptr;  // null for a part of the loose geometry
    const Material* material = &Material::Plain();
    const Renderer* owner = nullptr;  // set when its overrides need a draw call of their own
    int slot = 0;
    bool rigged = false;
    bool mirrored = false;

    bool operator==(const Look&) const = default;
  };

  struct Batch {
    Look look;
    const Asset<Mesh>* mesh = nullptr;
    uint32_t firstIndex = 0, indexCount = 0;
    int firstInstance = 0, instanceCount = 0;

    const PropertyValue* Find(std::string_view property) const;
  };

  // Empties it, and keeps its memory.
  void Begin(Purpose purpose, const Pose& eye);
  void Add(const Renderer& renderer, const Bounds& bounds);
  // Groups and sorts what was added.
  void End();

  // For Renderer::AddTo.
  const Pose& Eye() const { return eye; }
  bool IsForShadows() const { return purpose == Purpose::Shadows; }
  void AddMesh(const Renderer& renderer, const Asset<Mesh>& mesh, std::span<const Ref<SceneObject>> bones = {});
  // Two-sided geometry in the world that is made anew for every view: four corners in turn a quad. All the quads of
  // a renderer are one draw call, and cast no shadow.
  void AddQuad(const std::array<Mesh::Vertex, 4>& corners);
  bool WantsQuads() const { return purpose == Purpose::Picture; }

  // A model at the origin that belongs to no renderer.
  void AddModel(const Asset<Mesh>& mesh);

  // The nearest first, so that the depth test saves work.
  std::span<const Batch> Opaque() const { return opaque; }
  // The farthest first.
  std::span<const Batch> Blended() const { return blended; }
  std::span<const Instance> Instances() const { return instances; }
  std::span<const Placing> Bones() const { return bonePlacings; }
  const Mesh& LooseGeometry() const { return loose; }

 private:
  struct Item {
    Batch batch;
    Instance instance;
    float distance = 0;
  };

  void AddItem(const Renderer& renderer, Batch batch, Instance instance);
  void GroupOpaque();
  void SortBlended();

  Purpose purpose = Purpose::Picture;
  Pose eye;
  Bounds adding;  // of the renderer that is being added
  std::vector<Item> opaqueItems, blendedItems;
  std::vector<Batch> opaque, blended;
  std::vector<Instance> instances;
  std::vector<Placing> bonePlacings;
  Mesh loose;
};

}  // namespace engine
