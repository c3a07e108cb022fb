#include "content/space/hud/holograms.h"

#include "combat/target_displays/holograms.h"
#include "content/kit/model.h"

namespace content::space {
namespace {

// Faces glow in the rim colour by how much light they catch, edges pale, and scan lines climb at a fixed spacing.
constexpr std::string_view kShader = R"(
uniform vec4 _RimColor;
uniform vec4 _OutlineColor;
uniform float _Scale;
vec4 Shade(Fragment f) {
  float facing = min(abs(dot(f.normal, f.toEye)), 1.0);
  float paint = 0.45 + 0.55 * dot(f.color.rgb, vec3(0.45));
  float scan = 0.86 + 0.14 * sin(f.localPosition.y * _Scale * 150.0 - f.time * 5.0);
  vec3 body = _RimColor.rgb * paint * (0.12 + 0.75 * facing * facing);
  return vec4(mix(body, _OutlineColor.rgb, pow(1.0 - facing, 4.0)) * scan, 1.0);
}
)";

Asset<Material> HologramMaterial() {
  static const auto material = MakeAsset(Material{.name = "Hologram",
                                                  .lit = false,
                                                  .fogged = false,
                                                  .shader = MakeAsset(Shader{"Hologram", std::string(kShader)})});
  return material;
}

}  // namespace

Ref<SceneObject> HologramOf(const SceneObject& original, const std::string& name) {
  const Ref<MeshRenderer> model = original.GetInChildren<MeshRenderer>();
  if (!model || !model->mesh) return nullptr;
  return Prototype(name + " Hologram", [mesh = model->mesh](SceneObject& root) {
    AddModel(root, mesh, HologramMaterial()).castsShadow = false;
    // A ball around all of it, so that it fits its frame however it turns.
    root.Add<Hologram>().bounds = {kZero, Vec3(Length(glm::abs(mesh->bounds.center) + mesh->bounds.extents))};
  });
}

}  // namespace content::space
