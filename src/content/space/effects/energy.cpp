/*
 * Supplies the looks of beams and shields: shaders kept as text, the materials that hold them, and
 * builders that dress an object handed in. A beam's line and the effect where it lands are
 * separate objects, both left for other code to drive with points, colour and activation. The
 * shield's shader is assembled to fit the number of slots that EnergyShieldController declares.
 * Each material is made once and then shared.
 */
#include "content/space/effects/energy.h"

#include "combat/damage/energy_shield_controller.h"
#include "combat/effects/effects_color_manager.h"
#include "combat/units/beam_hit_effect_controller.h"
#include "combat/utilities/presentation.h"
#include "content/kit/effects.h"
#include "content/kit/materials.h"
#include "content/kit/model.h"
#include "engine/render/lines.h"

namespace content::space {
namespace {

// The value across is 0 along the middle of the line and 1 at both edges. The core whitens the
// middle and the glow fades out towards the edges; throb swings between 0.76 and 1, so the beam
// swells and thins along its length.
constexpr std::string_view kBeamShader = R"(
vec4 Shade(Fragment f) {
  float across = abs(f.uv.y * 2.0 - 1.0);
  float throb = 0.88 + 0.12 * sin(f.uv.x * 6.2832);
  float core = 1.0 - smoothstep(0.08, 0.3 * throb, across);
  float glow = 1.0 - smoothstep(0.15, throb, across);
  return vec4(mix(f.color.rgb, vec3(1.0), core), f.color.a * glow);
}
)";

// Takes the declarations of the slots, and then the sum of their ripples.
constexpr std::string_view kShieldShader = R"(
uniform float _RimOpacity;
uniform vec4 _RimColor;
{}
vec4 Ripple(vec3 point, vec4 center, vec4 color) {{
  float strength = min(color.a, 1.2);
  float away = distance(point, center.xyz);
  float ring = (away - 0.75 * (1.2 - strength)) * 9.0;
  float amount = strength * (exp(-away * away * 9.0) + 0.6 * exp(-ring * ring));
  return vec4(color.rgb / max(max(color.r, color.g), max(color.b, 0.0001)), 1.0) * amount;
}}

vec4 Shade(Fragment f) {{
  vec3 point = normalize(f.localPosition);
  vec3 waves = cos(point * 26.0);
  float lattice = 0.55 + 0.45 * (1.0 - smoothstep(0.1, 0.45, abs(waves.x + waves.y + waves.z)));
  float rim = pow(1.0 - min(abs(dot(f.normal, f.toEye)), 1.0), 2.5) * min(_RimOpacity, 1.0);
  vec4 light = vec4(_RimColor.rgb, 1.0) * rim + lattice * ({});
  return vec4(light.rgb / max(light.a, 0.0001), min(light.a, 0.9));
}}
)";

// Writes a pair of uniforms and a Ripple call for each slot, so the shader follows kShaderSlots
// without being edited. The sum begins with vec4(0.0), which lets each call be joined on with a
// plus. The template goes through fmt, so braces that belong to the shader are doubled in it.
std::string ShieldShaderSource() {
  std::string slots, ripples = "vec4(0.0)";
  for (int slot = 0; slot < EnergyShieldController::kShaderSlots; ++slot) {
    slots += fmt::format("uniform vec4 _EffectPosition{0};\nuniform vec4 _EffectColor{0};\n", slot);
    ripples += fmt::format(" + Ripple(point, _EffectPosition{0}, _EffectColor{0})", slot);
  }
  return fmt::format(kShieldShader, slots, ripples);
}

Asset<Material> BeamMaterial() {
  static const auto material =
      MakeAsset(Material{.name = "Energy Beam",
                         .blending = Blending::Transparent,
                         .lit = false,
                         .twoSided = true,
                         .shader = MakeAsset(Shader{"Energy Beam", std::string(kBeamShader)})});
  return material;
}

}  // namespace

void BuildBeamLine(SceneObject& line) {
  auto& renderer = line.Add<LineRenderer>();
  renderer.materials = {BeamMaterial()};
  renderer.inWorldSpace = false;
  renderer.castsShadow = false;
  auto& scroller = line.Add<LineRendererScroller>();
  // The scroller takes its references from what is already on the object, so the line renderer has
  // to be added first.
  scroller.FillFromHierarchy();
  scroller.tiling = 0.15f;
}

void BuildBeamHitEffect(SceneObject& effect) {
  ParticleSystem& glow =
      AddParticles(effect, "Glow",
                   {.loops = true, .rate = 30, .lifetime = 0.12f, .speed = 1, .size = {2, 3.2f}, .inWorldSpace = false},
                   materials::Flare());
  glow.sortBias = 2;
  ParticleSystem& sparks = AddSparks(effect, 1.6f, kWhite);
  // Looping with a cycle of 0.15 seconds keeps the sparks coming for as long as the beam rests on
  // its target.
  sparks.settings.loops = true;
  sparks.settings.duration = 0.15f;
  sparks.settings.gravity = 0;

  // Nothing here adds an EffectsColorManager by name. The Get below counts on one being present,
  // so it must stay after this line.
  effect.Add<BeamHitEffectController>().FillFromHierarchy();
  // The beam fades these through their main colour, so the hue goes into their tint.
  EffectsColorManager& colors = *effect.Get<EffectsColorManager>();
  colors.colorID = kTintColor;
  colors.effectsRenderers = {glow, sparks};
  effect.SetActive(false);
}

// Scaling the object leaves local positions alone, so the shader measures its ripples in ball
// radii whatever the size of the hull.
Asset<Mesh> ShieldMesh() {
  return SharedMesh("Shield", [] { return Ball(1, 16); });
}

// A slot's alpha sets how far its ripple has spread: held to 1.2 at most, it puts the ring 0.75 *
// (1.2 - alpha) from the hit. At an alpha of 0.4 the ring has reached 0.6 of a radius, and it dims
// as it goes.
Asset<Material> ShieldMaterial() {
  static const auto material = MakeAsset(Material{.name = "Shield",
                                                  .blending = Blending::Additive,
                                                  .lit = false,
                                                  .shader = MakeAsset(Shader{"Shield", ShieldShaderSource()})});
  return material;
}

}  // namespace content::space
