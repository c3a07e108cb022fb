#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaysLayer = 2;
// For triggers so many that they need pair rules of their own. Rays ignore it too.
inline constexpr int kSensorLayer = 3;

// A set of layers: `LayerMask::Of({layer::kEnemy, layer::kRagdoll})`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask Of(int layer) { return {1u << (layer & (kLayerCount - 1))}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (const int layer : layers) mask.bits |= Of(layer).bits;
    return mask;
  }

  constexpr bool Has(int layer) const { return bits & Of(layer).bits; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0u};
inline constexpr LayerMask kRayLayers = ~LayerMask::Of({kIgnoreRaysLayer, kSensorLayer});

namespace layers {

void SetName(int layer, std::string name);
// -1 when no layer has that name.
int Named(std::string_view name);

}  // namespace layers

}  // namespace engine
