/*
 * Turns a view, an atmosphere and a list of lights into the values that a pass hands to its
 * shaders. SetLights makes the strongest sun the main light and ranks the rest into lamps. Lamp
 * positions are relative to the eye of the view it is given, so LookFrom must get the same view.
 */
#include "engine/render/gpu/setting.h"

namespace engine::gpu {
namespace {

// With these, level ground under the usual sun and sky shows very nearly the colour that it was painted.
constexpr float kSunStrength = 0.78f;
constexpr float kAmbientStrength = 0.8f;
constexpr float kLampStrength = 1.5f;

constexpr float kSpotCore = 0.6f;          // the share of the cone's angle that is fully lit
constexpr float kFarAsASun = 1e6f;         // metres
constexpr float kNarrowestEdge = 0.0001f;  // of a spot, in cosines

// A light of intensity 2 and range 10 counts 2 at the eye, 1 from 10 metres away and 0.5 from 30.
// Spare suns come before everything else.
float Importance(const Light& light, Vec3 eye) {
  if (light.kind == Light::Kind::Sun) return kInfinity;
  return light.intensity * light.range / (light.range + Distance(light.Position(), eye));
}

Setting::Lamp LampOf(const Light& light, Vec3 eye) {
  const Vec3 color = Vec3(Linear(light.color)) * light.intensity;
  const Vec3 back = -light.Object().Forward();
  // A spare sun becomes a lamp so far off that its direction hardly varies, and inverseRange stays
  // 0.
  if (light.kind == Light::Kind::Sun) return {.position = back * kFarAsASun, .color = color * kSunStrength};

  Setting::Lamp lamp{
      .position = light.Position() - eye, .inverseRange = 1 / light.range, .color = color * kLampStrength};
  if (light.kind == Light::Kind::Spot) {
    const float halfAngle = light.spotAngle / 2 * kDegToRad;
    // A spot of 60 degrees has a half angle of 30 and a core of 18, so the edge is 0.951 - 0.866 =
    // 0.085. Brightness then reaches 1 at 18 degrees from the axis and 0 at 30. The lower limit
    // keeps a spot of no width from dividing by zero.
    const float edge = std::max(std::cos(halfAngle * kSpotCore) - std::cos(halfAngle), kNarrowestEdge);
    lamp.coneAxis = back / edge;
    lamp.coneOffset = -std::cos(halfAngle) / edge;
  }
  return lamp;
}

}  // namespace

void Setting::LookFrom(const Viewpoint& view) {
  projection = view.Projection();
  eye = view.eye.position;
}

void Setting::SetAtmosphere(const Atmosphere& atmosphere) {
  skyLight = Linear(atmosphere.skyLight) * kAmbientStrength;
  groundLight = Linear(atmosphere.groundLight) * kAmbientStrength;
  fogColor = AsVector(atmosphere.horizon);
  // An end that is infinite or not beyond the start gives an inverse depth of 0. Fog from 50 to
  // 250 gives 1 / 200 = 0.005.
  const bool foggy = IsFinite(atmosphere.fogEnd) && atmosphere.fogEnd > atmosphere.fogStart;
  fogStart = foggy ? atmosphere.fogStart : 0;
  inverseFogDepth = foggy ? 1 / (atmosphere.fogEnd - atmosphere.fogStart) : 0;
}

bool Setting::SetLights(std::span<const Light* const> lights, const Viewpoint& view, int mostLamps) {
  const Frustum volume = view.Volume();
  const Light* sun = nullptr;
  std::vector<const Light*> others;
  for (const Light* light : lights) {
    const bool isSun = light->kind == Light::Kind::Sun;
    if (isSun && (!sun || light->intensity > sun->intensity)) sun = light;
    // The range test also keeps LampOf from dividing by zero.
    if (isSun || (light->range > 0 && volume.Touches({light->Position(), Vec3(light->range)}))) others.push_back(light);
  }
  std::erase(others, sun);
  // Equally important lights keep their order in the list, so the choice between them is steady.
  std::ranges::stable_sort(others, std::greater(),
                           [&](const Light* light) { return Importance(*light, view.eye.position); });
  lampCount = std::min({Count(others), mostLamps, kMostLamps});
  for (int i = 0; i < lampCount; ++i) lamps[i] = LampOf(*others[i], view.eye.position);

  // Without a sun, toSun and sunColor keep their earlier values, though the lamps are already set.
  if (!sun) return false;
  toSun = -sun->Object().Forward();
  sunColor = Linear(sun->color) * (sun->intensity * kSunStrength);
  return true;
}

}  // namespace engine::gpu
