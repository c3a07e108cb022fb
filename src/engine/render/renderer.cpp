/*
 * Works out what a renderer's surface looks like, where it lies and what it adds to a draw list.
 * The typed getters go through FindProperty, which asks the overrides first and the slot's
 * material second, and they supply a neutral value when nothing fits. Set maintains the overrides
 * so that the newest match decides. IsVisible and the drawing side rely on the bounds and meshes
 * that the subclasses give.
 */
#include "engine/render/renderer.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

std::string TransformOf(std::string_view texture) { return fmt::format("{}{}", texture, kTransformSuffix); }

}  // namespace

Renderer::Renderer() { callOrder = kEngineOrder; }

const Material& Renderer::MaterialIn(int slot) const {
  return HasIndex(materials, slot) && materials[slot] ? *materials[slot] : Material::Plain();
}

const PropertyValue* Renderer::FindProperty(std::string_view property, int slot) const {
  // Newest first: after a value for every slot and then one for slot 1, slot 1 finds the second
  // and slot 0 passes on to the first.
  for (const Override& entry : std::views::reverse(overrides)) {
    if (entry.Reaches(slot) && entry.property.name == property) return &entry.property.value;
  }
  return MaterialIn(slot).Find(property);
}

Color Renderer::GetColor(std::string_view property, int slot) const {
  const PropertyValue* value = FindProperty(property, slot);
  // std::get_if gives null for a null pointer as well as for another type, so a missing property
  // needs no check of its own. An override of another type still hides the material's value.
  if (const Color* color = std::get_if<Color>(value)) return *color;
  if (const Vec4* vector = std::get_if<Vec4>(value)) return {vector->r, vector->g, vector->b, vector->a};
  // Emission is added, so black changes nothing; the other colours multiply, so white does.
  return property == kEmission ? kBlack : kWhite;
}

Vec4 Renderer::GetVector(std::string_view property, int slot) const {
  const PropertyValue* value = FindProperty(property, slot);
  if (const Vec4* vector = std::get_if<Vec4>(value)) return *vector;
  if (const Color* color = std::get_if<Color>(value)) return {color->r, color->g, color->b, color->a};
  return NeutralVector(property);
}

Asset<Texture> Renderer::GetTexture(std::string_view property, int slot) const {
  const auto* texture = std::get_if<Asset<Texture>>(FindProperty(property, slot));
  return texture ? *texture : nullptr;
}

void Renderer::Set(std::string_view property, PropertyValue value, int slot) {
  Override fresh{slot, {property, std::move(value)}};
  // Drops just what the new value fully covers. Setting every slot removes all older entries of
  // that name; setting slot 1 removes only slot 1's and leaves one for every slot in place beneath
  // it.
  std::erase_if(overrides,
                [&](const Override& old) { return fresh.Reaches(old.slot) && old.property.name == property; });
  overrides.push_back(std::move(fresh));
}

void Renderer::SetTextureOffset(Vec2 offset, std::string_view texture) {
  // A material holds scale and offset in one vector, so the present scale is written back beside
  // the new offset. Where nothing sets it, the neutral scale is (1, 1).
  Set(TransformOf(texture), Vec4(TextureScale(texture), offset));
}

Vec2 Renderer::TextureScale(std::string_view texture) const { return Vec2(GetVector(TransformOf(texture))); }

bool Renderer::NeedsOwnDrawCall(int slot) const {
  // Colours can differ between copies in one draw call; an override of anything else that reaches
  // the slot cannot.
  return std::ranges::any_of(overrides, [&](const Override& entry) {
    const std::string& name = entry.property.name;
    const bool isColor = name == kColor || name == kTintColor || name == kEmission;
    // A content shader may read even these as uniforms.
    return entry.Reaches(slot) && (!isColor || MaterialIn(slot).shader);
  });
}

bool Renderer::IsVisible() const {
  if (!IsRunning()) return false;
  const Bounds bounds = WorldBounds();
  return std::ranges::any_of(Camera::Running(), [&](Ref<Camera> camera) {
    return camera->layers.Has(Object().Layer()) && camera->Sees(bounds);
  });
}

MeshRenderer::MeshRenderer(Asset<Mesh> mesh, Asset<Material> material) : mesh(std::move(mesh)) {
  if (material) materials.push_back(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->bounds.Transformed(Object().LocalToWorld()) : Bounds{Position()};
}

void MeshRenderer::AddTo(DrawList& list) const {
  if (mesh) list.AddMesh(*this, mesh);
}

Bounds RiggedRenderer::WorldBounds() const {
  // With no mesh the bounds are a point at the object's position.
  if (!mesh) return {Position()};
  std::optional<Bounds> whole;
  for (const Ref<SceneObject> bone : bones) {
    if (!bone) continue;
    // The mesh's box covers the vertices of all bones, each in its own bone's space, so every bone
    // carries the whole box. The result may be larger than the figure but does not cut it off.
    const Bounds part = mesh->bounds.Transformed(bone->LocalToWorld());
    if (!whole) whole = part;
    whole->Include(part);
  }
  return whole.value_or(Bounds{Position()});
}

void RiggedRenderer::AddTo(DrawList& list) const {
  if (mesh && !bones.empty()) list.AddMesh(*this, shadowMesh && list.IsForShadows() ? shadowMesh : mesh, bones);
}

}  // namespace engine
