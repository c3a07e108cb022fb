/*
 * Draws the batches of a draw list, with colour and light or as depth alone. Load uploads what
 * they share (setting, instances, loose geometry and bones) and must come before Draw or
 * DrawDepth, whose batches index into that data. For each batch Draw calls Dress, which picks a
 * shader variant and sets its uniforms, and then Submit, which binds the geometry and issues the
 * call. Load also notes whether there are shadows, which Dress reads when it picks the variant.
 */
#include "engine/render/gpu/surface_painter.h"

namespace engine::gpu {
namespace {

using Batch = DrawList::Batch;
using Instance = DrawList::Instance;

template <class T>
T PropertyOr(const Batch& batch, std::string_view name, T fallback) {
  // A property that is missing and one of another type both give null here, and so the fallback.
  const T* value = std::get_if<T>(batch.Find(name));
  return value ? *value : fallback;
}

// A Color is converted to linear, while a Vec4 is taken as it stands. Without either, the two
// colour properties default to white and others to their neutral value.
Vec4 VectorProperty(const Batch& batch, std::string_view name) {
  if (const Color* color = std::get_if<Color>(batch.Find(name))) return Linear(*color);
  return PropertyOr(batch, name, name == kColor || name == kTintColor ? Vec4(1) : NeutralVector(name));
}

// Dress would otherwise treat these as the material's own properties: uTexture, for one, would be
// moved to another unit and its binding lost.
bool IsBuiltIn(const Program::Uniform& uniform) {
  constexpr std::string_view kNames[] = {"uTexture", "uTextureTransform", "uShadowMap", "uBones", "uGloss", "uFinish"};
  return Contains(kNames, uniform.name);
}

// The draw call has no parameter for a first instance, so the pointers themselves are moved: with
// first = 10 they start 10 * sizeof(Instance) bytes in. The instance buffer must be bound to
// GL_ARRAY_BUFFER, as each pointer captures it. A divisor of 1 advances them once per instance and
// not per vertex.
void PointAtInstances(int first) {
  const auto point = [&](GLuint location, int count, size_t offset) {
    SetAttribute(location, count, sizeof(Instance), first * sizeof(Instance) + offset);
    glVertexAttribDivisor(location, 1);
  };
  for (int row = 0; row < 3; ++row) point(kPlacing + row, 4, offsetof(Instance, placing) + row * sizeof(Vec4));
  point(kTint, 4, offsetof(Instance, color));
  point(kGlow, 3, offsetof(Instance, emission));
  point(kBoneRange, 2, offsetof(Instance, firstBone));
}

}  // namespace

// The vertex array remembers the buffer behind each pointer, so this is set up once and Upload can
// fill the buffer later.
SurfacePainter::Geometry::Geometry() {
  using Vertex = Mesh::Vertex;
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  SetAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(kVertexColor, 4, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(kBone, 1, sizeof(Vertex), offsetof(Vertex, bone), GL_UNSIGNED_INT);
}

void SurfacePainter::Geometry::Upload(const Mesh& mesh, GLenum usage) const {
  // The index buffer's binding belongs to the vertex array, so the right one must be bound before
  // indices are filled, or another mesh's would be changed.
  glBindVertexArray(layout);
  Fill<Mesh::Vertex>(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
  Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
}

void SurfacePainter::Load(const DrawList& list, const Setting& setting) {
  shadowed = setting.shadowDistance > 0;
  Fill<Setting>(GL_UNIFORM_BUFFER, settingBlock, {&setting, 1}, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kSettingBinding, settingBlock);
  Fill(GL_ARRAY_BUFFER, instances, list.Instances(), GL_STREAM_DRAW);
  if (!list.LooseGeometry().indices.empty()) loose.Upload(list.LooseGeometry(), GL_STREAM_DRAW);
  if (!list.Bones().empty()) LoadBones(list.Bones());
}

void SurfacePainter::LoadBones(std::span<const DrawList::Placing> bones) {
  // Rounds up to whole rows, because glTexImage2D reads full ones. If a row held 64 bones, 100
  // bones would take (100 + 63) / 64 = 2 rows, the second padded.
  const int rows = (Count(bones) + kBonesInRow - 1) / kBonesInRow;
  std::vector<DrawList::Placing> padded(rows * kBonesInRow);
  std::ranges::copy(bones, padded.begin());
  BindTexture(kBoneUnit, boneTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3 * kBonesInRow, rows, 0, GL_RGBA, GL_FLOAT, padded.data());
  // The texels are matrix rows, three to a bone, so blending neighbours would mix unrelated
  // numbers.
  SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
}

// Uses the plain variants even where a material has its own shader, and leaves polygon offset
// alone, so that the one ShadowMap sets stays in force.
void SurfacePainter::DrawDepth(std::span<const Batch> batches) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const Batch& batch : batches) {
    VariantOf({.depthOnly = true, .rigged = batch.look.rigged}, nullptr).program.Use();
    Submit(batch);
  }
}

void SurfacePainter::Draw(std::span<const Batch> batches, bool softShadows) {
  glEnable(GL_DEPTH_TEST);
  // What is blended wins against a surface that it lies on, as a skid mark or a scorch does.
  glPolygonOffset(-1, -2);
  // Batches are drawn in the order given, which decides how blended ones lie over each other.
  // Those test depth but do not write it, so they do not hide what comes after them.
  for (const Batch& batch : batches) {
    const bool blended = batch.look.material->blending != Blending::Opaque;
    Switch(GL_BLEND, blended);
    Switch(GL_POLYGON_OFFSET_FILL, blended);
    glDepthMask(!blended);
    Dress(batch, softShadows);
    Submit(batch);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Depth writing must be on again, or the next clear of a depth buffer would do nothing.
  glDepthMask(GL_TRUE);
}

void SurfacePainter::FreeDead() {
  meshes.FreeDead();
  customVariants.FreeDead();
}

const SurfacePainter::Variant& SurfacePainter::VariantOf(SurfaceFeatures features, const Asset<Shader>& custom) {
  Variants& variants = custom ? customVariants.Get(custom, [] { return Variants(); }) : plainVariants;
  auto found = variants.find(features);
  if (found == variants.end()) {
    Variant variant{BuildSurfaceProgram(features, custom.get())};
    if (variant.program.IsValid()) variant.properties = variant.program.Uniforms();
    std::erase_if(variant.properties, IsBuiltIn);
    found = variants.emplace(features, std::move(variant)).first;
  }
  // A custom shader that fails falls back to the plain variant with the same features. The failed
  // one stays in the map, so it is not compiled and logged again for each batch. The recursion
  // ends at once, since the second call has no custom shader.
  return custom && !found->second.program.IsValid() ? VariantOf(features, nullptr) : found->second;
}

void SurfacePainter::Dress(const Batch& batch, bool softShadows) {
  const Material& material = *batch.look.material;
  const auto texture = PropertyOr<Asset<Texture>>(batch, kMainTexture, nullptr);
  // Soft shadows below count only together with shadows, so an unlit batch does not cause a
  // second, identical program to be built.
  const bool shadows = material.lit && shadowed;
  const Variant& variant = VariantOf({.rigged = batch.look.rigged,
                                      .textured = texture != nullptr,
                                      .worldTiled = material.worldTiling > 0,
                                      .lit = material.lit,
                                      .shadows = shadows,
                                      .softShadows = shadows && softShadows},
                                     material.shader);
  Vec4 transform = VectorProperty(batch, kMainTextureTransform);
  // Only the scale is divided, not the offset: a tiling of 4 turns a scale of 1 into 0.25, one
  // repeat every 4 units.
  if (material.worldTiling > 0) transform /= Vec4(Vec2(material.worldTiling), 1, 1);

  const Program& program = variant.program;
  // Uniforms go to the program in use, so this comes before every Set, here and in
  // SetCustomProperties.
  program.Use();
  program.Set("uTextureTransform", transform);
  program.Set("uGloss", PropertyOr(batch, kGloss, kDefaultGloss));
  // Three flags as 0 or 1: a fogged additive material gives (0, 1, 1).
  program.Set("uFinish",
              Vec3(material.blending == Blending::Opaque, material.blending == Blending::Additive, material.fogged));
  if (texture) textures.Bind(kMainUnit, texture);
  SetCustomProperties(variant, batch);
}

// Writes each supported property for every batch, even if the batch lacks it, because a program
// keeps its uniforms between draws and would show the previous batch's values. Types other than
// float, vec4 and sampler2D are passed over.
void SurfacePainter::SetCustomProperties(const Variant& variant, const Batch& batch) {
  int unit = kFirstFreeUnit;
  for (const auto& [name, type, location] : variant.properties) {
    if (type == GL_FLOAT) {
      glUniform1f(location, PropertyOr(batch, name, 0.f));
    } else if (type == GL_FLOAT_VEC4) {
      const Vec4 value = VectorProperty(batch, name);
      glUniform4fv(location, 1, &value.x);
    } else if (type == GL_SAMPLER_2D) {
      textures.Bind(unit, PropertyOr<Asset<Texture>>(batch, name, nullptr));
      // Each sampler takes the next unit, whether or not the batch has a texture for it.
      glUniform1i(location, unit++);
    }
  }
}

void SurfacePainter::Submit(const Batch& batch) {
  const auto upload = [&] {
    Geometry geometry;
    geometry.Upload(**batch.mesh, GL_STATIC_DRAW);
    return geometry;
  };
  glBindVertexArray(batch.mesh ? meshes.Get(*batch.mesh, upload).layout : loose.layout);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // Set again for each draw, since batches that share a geometry can start at different instances.
  PointAtInstances(batch.firstInstance);
  // Loose geometry is never culled, so its triangles may run either way round.
  Switch(GL_CULL_FACE, batch.mesh && !batch.look.material->twoSided);
  // Space is left-handed, so a triangle that faces the eye runs clockwise.
  glFrontFace(batch.look.mirrored ? GL_CCW : GL_CW);
  // The start is given in bytes: a firstIndex of 300 becomes 1200.
  glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)), batch.instanceCount);
  ++statistics.drawCalls;
  // 36 indices drawn for 10 instances add 12 * 10 = 120 triangles.
  statistics.triangles += batch.indexCount / 3 * batch.instanceCount;
}

}  // namespace engine::gpu
