/*
 * Holds the GLSL of the surface shader in pieces and joins them into one program for a given set
 * of features. The features become #define lines, so a variant compiles just the branches it
 * needs. Data runs from the Setting block and the vertex attributes through a vertex stage that
 * works relative to the eye, then through Shade, lighting, glow and fog to a colour premultiplied
 * by its alpha. A content shader supplies the Shade step and leaves the rest as it is.
 */
#include "engine/render/gpu/surface_shader.h"

#include <fmt/core.h>

#include "engine/render/gpu/setting.h"

namespace engine::gpu {
namespace {

// Under std140 a vec3 starts on 16 bytes, so each is paired with a scalar that fills its last
// four: eye sits at byte 64 and time at 76. Whatever fills the buffer must keep this order. Both
// stages include this text, with VARYING defined as out or in, so their interfaces cannot drift
// apart.
constexpr std::string_view kCommon = R"(
struct SettingLamp {
  vec3 position; float inverseRange;
  vec3 color; float coneOffset;
  vec3 coneAxis; float unused;
};
layout(std140) uniform Setting {
  mat4 projection;
  vec3 eye; float time;
  vec3 toSun; int lampCount;
  vec3 sunColor; float fogStart;
  vec3 skyLight; float inverseFogDepth;
  vec3 groundLight; float shadowDistance;
  vec3 fogColor; float shadowTexel;
  mat4 toNearCascade;
  vec3 nearToFarCascade; float nearTexelSize;
  SettingLamp lamps[MOST_LAMPS];
} setting;

#if !DEPTH_ONLY
VARYING vec3 vFromEye;
VARYING vec3 vNormal;
VARYING vec4 vColor;
flat VARYING vec3 vGlow;
VARYING vec2 vUv;
VARYING vec3 vLocalPosition;
#endif
)";

// The locations must agree with enum Attribute. Each column of a placing is a row of the transform
// with the translation in w, hence the vector on the left of the matrix. Subtracting the eye from
// the translation first keeps precision far from the origin. Bone 130 is read from texel 6 of row
// 1. A vertex whose bone is past the instance's count goes to z = 2, w = 1, outside the clip
// volume. Dividing the normal by the squared scale corrects uneven scaling: (1, 1, 0) under a
// scale of (2, 1, 1) becomes (0.5, 1, 0) before it is normalized.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aBone;
layout(location = 5) in mat3x4 aPlacing;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec3 aGlow;
layout(location = 10) in vec2 aBoneRange;
uniform sampler2D uBones;

mat3x4 Placing() {
#if RIGGED
  int bone = int(aBoneRange.x + aBone);
  ivec2 at = ivec2(bone % BONES_IN_ROW * 3, bone / BONES_IN_ROW);
  return mat3x4(texelFetch(uBones, at, 0), texelFetch(uBones, at + ivec2(1, 0), 0),
                texelFetch(uBones, at + ivec2(2, 0), 0));
#else
  return aPlacing;
#endif
}

void main() {
  mat3x4 placing = Placing();
  mat3 rows = mat3(placing);
  vec3 fromEye = aPosition * rows + (vec3(placing[0].w, placing[1].w, placing[2].w) - setting.eye);
  gl_Position = setting.projection * vec4(fromEye, 1.0);
#if RIGGED
  if (aBone >= aBoneRange.y) gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
#endif
#if !DEPTH_ONLY
  vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  vNormal = normalize((aNormal / max(scaleSquared, 1e-10)) * rows + 1e-12);
  vFromEye = fromEye;
  vColor = aColor * aTint;
  vGlow = pow(max(aGlow, 0.0), vec3(GAMMA));
  vUv = aUv;
  vLocalPosition = aPosition;
#endif
}
)";

// What Shade receives. The colour has already been tinted, textured and made linear, and what
// Shade returns is still to be lit if LIT is on. The normal is turned towards the side that is
// seen.
constexpr std::string_view kFragmentInterface = R"(
struct Fragment {
  vec4 color;
  vec2 uv;
  vec3 normal, toEye, worldPosition, localPosition;
  float time;
};
)";

constexpr std::string_view kPlainShade = "vec4 Shade(Fragment f) { return f.color; }";

// Near coordinates of -1..1 land in the left half of the map, x * 0.25 + 0.25, and far ones in the
// right half. The normal offset is applied in near space, before the change to the far cascade, so
// the far texel size is divided by that cascade's scale. Sideways sample steps are halved because
// the texture holds two cascades across. Shadows fade out over the last fifth of shadowDistance:
// from 56 to 70 for a distance of 70.
constexpr std::string_view kShadows = R"(
uniform sampler2DShadow uShadowMap;

// How much of the sun reaches the point. The two cascades lie side by side in one texture.
float SunReaching(vec3 normal, float range) {
  const float kNormalOffset = 1.6;  // texels; keeps a surface from shading itself
  const float kInnerEdge = 0.98;
  vec3 point = (setting.toNearCascade * vec4(vFromEye, 1.0)).xyz;
  bool isFar = max(abs(point.x), abs(point.y)) > kInnerEdge;
  float texelSize = isFar ? setting.nearTexelSize / setting.nearToFarCascade.z : setting.nearTexelSize;
  point += mat3(setting.toNearCascade) * normal * (texelSize * kNormalOffset);
  if (isFar) point.xy = point.xy * setting.nearToFarCascade.z + setting.nearToFarCascade.xy;
  vec3 at = point * vec3(0.25, 0.5, 0.5) + vec3(isFar ? 0.75 : 0.25, 0.5, 0.5);
#if SOFT_SHADOWS
  vec3 across = vec3(0.5 * 0.85, 0.35, 0.0) * setting.shadowTexel;
  vec3 along = vec3(0.5 * -0.35, 0.85, 0.0) * setting.shadowTexel;
  float lit = 0.25 * (texture(uShadowMap, at + across) + texture(uShadowMap, at - across) +
                      texture(uShadowMap, at + along) + texture(uShadowMap, at - along));
#else
  float lit = texture(uShadowMap, at);
#endif
  float beyondRange = smoothstep(0.8, 1.0, range / setting.shadowDistance);
  float beyondMap = isFar ? smoothstep(0.88, kInnerEdge, max(abs(point.x), abs(point.y))) : 0.0;
  return mix(lit, 1.0, max(beyondRange, beyondMap));
}
)";

// Lamp positions must be relative to the eye, as vFromEye is. Light falls to a quarter at half a
// lamp's range, and to nothing at its end. The highlight curve leaves a peak of 0.8 or less
// unchanged and brings 1.8 down to about 0.97, scaling all channels alike. Sunlight is cut off by
// facing * 8, so it is at full strength from 0.125 and a side turned away gets none despite the
// wrap of 0.12.
constexpr std::string_view kLighting = R"(
uniform float uGloss;

vec3 LampLight(vec3 normal) {
  const float kWrap = 0.2;
  vec3 sum = vec3(0.0);
  for (int i = 0; i < setting.lampCount; ++i) {
    vec3 offset = setting.lamps[i].position - vFromEye;
    float range = length(offset) + 1e-4;
    vec3 toLamp = offset / range;
    float reach = max(1.0 - range * setting.lamps[i].inverseRange, 0.0);
    float cone = clamp(setting.lamps[i].coneOffset + dot(setting.lamps[i].coneAxis, toLamp), 0.0, 1.0);
    sum += setting.lamps[i].color * (reach * reach * cone * max(mix(dot(normal, toLamp), 1.0, kWrap), 0.0));
  }
  return sum;
}

// Eases the brightest colours towards white's level without changing their hue.
vec3 RollOffHighlights(vec3 color) {
  const float kKnee = 0.8;
  const float kRoom = 1.0 - kKnee;
  float peak = max(max(color.r, color.g), max(color.b, kKnee));
  return color * ((1.0 - kRoom * kRoom / (peak - kKnee + kRoom)) / peak);
}

vec4 LightSurface(vec4 paint, Fragment f, float range) {
  const float kBounce = 0.45;    // paint lights itself in the shade, which keeps its colour rich there
  const float kSunBounce = 0.16; // sunlight thrown back by the surroundings, which tells shaded sides apart
  float facing = dot(f.normal, setting.toSun);
  float sun = clamp(facing * 8.0, 0.0, 1.0);
#if SHADOWS
  sun *= SunReaching(f.normal, range);
#endif
  vec3 ambient = mix(setting.groundLight, setting.skyLight, f.normal.y * 0.5 + 0.5);
  float sideways = f.normal.x * setting.toSun.z - f.normal.z * setting.toSun.x;
  ambient += setting.sunColor * (kSunBounce * (0.6 - 0.5 * f.normal.y + 0.4 * sideways));
  vec3 light = ambient * (1.0 + kBounce * paint.rgb) + LampLight(f.normal);
  light += setting.sunColor * (sun * mix(max(facing, 0.0), 1.0, 0.12));

  float alignment = max(dot(f.normal, normalize(setting.toSun + f.toEye)), 0.0);
  float glint = pow(alignment, mix(10.0, 70.0, uGloss)) * sun;
  float grazing = 1.0 - clamp(dot(f.normal, f.toEye), 0.0, 1.0);
  vec3 sheen = uGloss * (setting.sunColor * (0.55 * glint) + setting.skyLight * (0.3 * grazing * grazing * grazing));
  // What glass reflects hides what is behind it.
  return vec4(RollOffHighlights(paint.rgb * light + sheen), min(paint.a * (1.0 + 2.0 * sheen.g), 1.0));
}
)";

// In world tiling the 1.5 favours the ground plane on slopes, and the 1.01 settles a tie between x
// and z, so that a diagonal wall does not flicker between two projections. Lighting is done on
// linear colour; fog is mixed in after the return to gamma. Additive surfaces fade to black in
// fog, since adding the fog's colour would brighten it.
constexpr std::string_view kFragment = R"(
uniform sampler2D uTexture;
uniform vec4 uTextureTransform;
uniform vec3 uFinish;  // each 0 or 1: whether it is opaque, whether it is additive, whether it is fogged
out vec4 oColor;

vec2 SurfaceUv(Fragment f) {
#if WORLD_TILED
  vec3 lean = abs(f.normal) * vec3(1.0, 1.5, 1.01);
  vec2 uv = lean.y >= max(lean.x, lean.z) ? f.worldPosition.xz : lean.x > lean.z ? f.worldPosition.zy : f.worldPosition.xy;
#else
  vec2 uv = vUv;
#endif
  return uv * uTextureTransform.xy + uTextureTransform.zw;
}

void main() {
  float range = length(vFromEye);
  Fragment f;
  f.normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  f.toEye = -vFromEye / range;
  f.worldPosition = vFromEye + setting.eye;
  f.localPosition = vLocalPosition;
  f.time = setting.time;
  f.uv = SurfaceUv(f);
  f.color = vColor;
#if TEXTURED
  f.color *= texture(uTexture, f.uv);
#endif
  f.color.rgb = pow(max(f.color.rgb, 0.0), vec3(GAMMA));

  vec4 color = Shade(f);
#if LIT
  color = LightSurface(color, f, range);
#endif
  vec3 shown = pow(clamp(color.rgb + vGlow, 0.0, 1.0), vec3(1.0 / GAMMA));

  float haze = clamp((range - setting.fogStart) * setting.inverseFogDepth, 0.0, 1.0) * uFinish.z;
  shown = mix(shown, setting.fogColor * (1.0 - uFinish.y), haze * (1.5 - 0.5 * haze));
  float alpha = max(clamp(color.a, 0.0, 1.0), uFinish.x);
  // A glow dims what is behind it a little, or under a bright sky every glow would be white.
  const float kGlowCover = 0.55;
  float cover = mix(1.0, kGlowCover * max(shown.r, max(shown.g, shown.b)), uFinish.y);
  oColor = vec4(shown, cover) * alpha;
}
)";

// Every switch is defined, as 0 or 1, because GLSL ES rejects an undefined name in #if. Test them
// with #if: an #ifdef would always hold.
std::string Switches(SurfaceFeatures features) {
  const std::pair<std::string_view, int> values[] = {
      {"DEPTH_ONLY", features.depthOnly},     {"RIGGED", features.rigged}, {"TEXTURED", features.textured},
      {"WORLD_TILED", features.worldTiled},   {"LIT", features.lit},       {"SHADOWS", features.shadows},
      {"SOFT_SHADOWS", features.softShadows}, {"MOST_LAMPS", kMostLamps},  {"BONES_IN_ROW", kBonesInRow}};
  // The fixed decimals keep this a float literal even for a whole number; GLSL ES does not turn an
  // int into a float by itself.
  std::string text = fmt::format("#define GAMMA {:.2f}\n", kGamma);
  for (const auto& [name, value] : values) text += fmt::format("#define {} {}\n", name, value);
  return text;
}

}  // namespace

Program BuildSurfaceProgram(SurfaceFeatures features, const Shader* custom) {
  const std::string switches = Switches(features);
  const std::string vertex = fmt::format("{}#define VARYING out\n{}{}", switches, kCommon, kVertex);
  // GLSL needs declarations before use, so Fragment precedes the content's source, and main, which
  // calls Shade, comes last. The #line makes compile errors count from the content's own first
  // line. A depth-only variant ignores the content's source.
  const std::string fragment =
      features.depthOnly
          ? "void main() {}"
          : fmt::format("{}#define VARYING in\n{}{}#line 1\n{}\n{}{}{}", switches, kCommon, kFragmentInterface,
                        custom ? custom->source : kPlainShade, kShadows, kLighting, kFragment);
  Program program(custom ? custom->name : "Surface", vertex, fragment);
  // A program that failed is returned as it is, so the caller has to check IsValid.
  if (!program.IsValid()) return program;
  // Uniform values go to the program in use, so this must precede the Set calls. It stays in use
  // afterwards.
  program.Use();
  program.BindBlock("Setting", kSettingBinding);
  // Units are kept in the program, so setting them once is enough. Left at their default, samplers
  // of different types would share unit 0, which GL refuses to draw with.
  program.Set("uTexture", int{kMainUnit});
  program.Set("uShadowMap", int{kShadowUnit});
  program.Set("uBones", int{kBoneUnit});
  return program;
}

}  // namespace engine::gpu
