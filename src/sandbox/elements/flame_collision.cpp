#include "sandbox/elements/flame_collision.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "sandbox/elements/flammable.h"
#include "sandbox/elements/pool.h"

namespace game {
namespace {

// In radii of a patch: no new one is laid this near to a fire or a puddle.
constexpr float kClearance = 0.8f;
constexpr QueryFilter kFireAndWater{LayerMask::Of({layer::kFireField, layer::kPuddle})};

}  // namespace

void FlameCollision::WhenStarted() { radius = fireFlatPool->MeasureRadius(); }

void FlameCollision::WhenParticlesHit(SceneObject& other) {
  if (const Ref<Flammable> thing = Flammable::Of(other, Flammable::Cars::ByAnyPart)) thing->Burn();
  if (other.Layer() != layer::kGround) return;
  const std::vector<ParticleHit> hits = particleSystem->HitsOn(other);
  if (!hits.empty()) LayPatch(hits.back().point, hits.back().normal);
}

void FlameCollision::LayPatch(Vec3 point, Vec3 normal) {
  if (physics::OverlapSphere(point, kClearance * radius, kFireAndWater).empty()) fireFlatPool->Lay(point, normal);
}

}  // namespace game
