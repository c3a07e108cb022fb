#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The properties that the built-in shading reads.
inline constexpr std::string_view kColor = "_Color";             // multiplies the vertex colour
inline constexpr std::string_view kTintColor = "_TintColor";     // multiplies it again
inline constexpr std::string_view kEmission = "_EmissionColor";  // added, unlit
inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kMainTextureTransform = "_MainTex_ST";  // a Vec4: scale, then offset
inline constexpr std::string_view kGloss = "_Gloss";                      // 0..1

inline constexpr float kDefaultGloss = 0.3f;
// After a texture's name, the name of its scale and offset.
inline constexpr std::string_view kTransformSuffix = "_ST";

// What a vector property is where nothing sets it.
constexpr Vec4 NeutralVector(std::string_view property) {
  return property.ends_with(kTransformSuffix) ? Vec4(1, 1, 0, 0) : Vec4(0);
}

using PropertyValue = std::variant<float, Vec4, Color, Asset<Texture>>;

struct MaterialProperty {
  std::string name;
  PropertyValue value;

  MaterialProperty(std::string_view name, PropertyValue value) : name(name), value(std::move(value)) {}
};

// A surface of content's own. `source` is GLSL ES 3.00 that declares its uniforms (float, vec4 or sampler2D, named as
// the material's properties; colours arrive linear) and defines `vec4 Shade(Fragment f)`. A Fragment has `color`
// (linear, already textured and tinted), `uv`, `normal`, `toEye`, `worldPosition`, `localPosition` and `time`.
struct Shader {
  std::string name;
  std::string source;
};

enum class Blending { Opaque, Transparent, Additive };

// How a surface is drawn. Renderers share it, and override single properties for themselves.
struct Material {
  std::string name;
  Blending blending = Blending::Opaque;
  bool lit = true;
  bool fogged = true;
  bool twoSided = false;
  // Above 0, the texture is laid over the world's axes, one tile to this many metres, and needs no UVs.
  float worldTiling = 0;
  Asset<Shader> shader{};
  std::vector<MaterialProperty> properties{};

  // Lit vertex colour: what a slot without a material is drawn with.
  static const Material& Plain();

  // Null when it has none.
  const PropertyValue* Find(std::string_view property) const;
};

}  // namespace engine
