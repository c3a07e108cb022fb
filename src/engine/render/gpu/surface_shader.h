#pragma once

#include <compare>

#include "engine/render/gpu/program.h"
#include "engine/render/material.h"

namespace engine::gpu {

// Where the surface shader takes its attributes from. The placing takes three locations.
enum Attribute { kPosition, kNormal, kVertexColor, kUv, kBone, kPlacing, kTint = kPlacing + 3, kGlow, kBoneRange };

inline constexpr int kBonesInRow = 128;  // of the bone texture
inline constexpr GLuint kSettingBinding = 0;

// What a variant of the surface shader does. What it does not do is compiled out, which counts without a GPU.
struct SurfaceFeatures {
  bool depthOnly = false;
  bool rigged = false;
  bool textured = false;
  bool worldTiled = false;
  bool lit = false;
  bool shadows = false;
  bool softShadows = false;

  auto operator<=>(const SurfaceFeatures&) const = default;
};

// `custom` may be null.
Program BuildSurfaceProgram(SurfaceFeatures features, const Shader* custom);

}  // namespace engine::gpu
