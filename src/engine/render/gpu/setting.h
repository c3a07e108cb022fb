#pragma once

#include "engine/render/gpu/gl.h"
#include "engine/render/light.h"
#include "engine/render/viewpoint.h"

namespace engine::gpu {

inline constexpr int kMostLamps = 8;

// Everything about a pass that is the same for all its surfaces: the view, the light, the fog and the shadows. It is
// laid out as the shaders' uniform block of the same name. Positions are relative to the eye.
struct Setting {
  struct Lamp {
    Vec3 position;
    float inverseRange = 0;
    Vec3 color;
    float coneOffset = 1;  // brightness is this plus Dot(coneAxis, the way to the lamp), within 0..1
    Vec3 coneAxis;
    float unused = 0;
  };

  Mat4 projection{1};
  Vec3 eye;
  float time = 0;
  Vec3 toSun = kUp;
  int lampCount = 0;
  Vec3 sunColor;
  float fogStart = 0;
  Vec3 skyLight;
  float inverseFogDepth = 0;
  Vec3 groundLight;
  float shadowDistance = 0;  // 0 without shadows
  Vec3 fogColor;
  float shadowTexel = 0;    // as a share of a cascade's side
  Mat4 toNearCascade{1};    // to -1..1 across it, and to depth
  Vec3 nearToFarCascade;    // an offset, and in Z a scale
  float nearTexelSize = 0;  // metres
  Lamp lamps[kMostLamps];

  void LookFrom(const Viewpoint& view);
  void SetAtmosphere(const Atmosphere& atmosphere);
  // Takes the brightest sun and the `mostLamps` others that matter most to the view. Says whether there is a sun.
  bool SetLights(std::span<const Light* const> lights, const Viewpoint& view, int mostLamps);
};

}  // namespace engine::gpu
