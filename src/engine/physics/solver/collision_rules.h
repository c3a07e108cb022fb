#pragma once

#include <array>

#include "engine/physics/simulation/collider_state.h"

namespace engine::physics {

// Who meets whom.
class CollisionRules {
 public:
  CollisionRules() { matrix.fill(kAllLayers); }

  LayerMask LayersMeeting(int layer) const { return matrix[layer & (kLayerCount - 1)]; }
  // Those that meet any of these.
  LayerMask LayersMeeting(LayerMask layers) const;
  void SetLayersMeet(int a, int b, bool meet);

  // By layers and ignored pairs, and never within one body.
  bool MayOverlap(const ColliderState& a, const ColliderState& b) const {
    return LayersMeeting(a.layer).Has(b.layer) && (a.body != b.body || !a.body) &&
           (a.ignored.empty() || !Contains(a.ignored, Ref<Collider>(b.collider)));
  }
  // Bodies that are joined, or of which one carries the other, pass through each other as well.
  bool MayCollide(const ColliderState& a, const ColliderState& b) const;

 private:
  std::array<LayerMask, kLayerCount> matrix;
};

}  // namespace engine::physics
