/*
 * Turns hits of the water jet into put-out fires and puddles. A hit that counts first puts out a
 * burning thing, then on ground splashes nearby fires, and lays a puddle only if there were none.
 * Puddles come from a pool, spread, age, shrink and go back to it.
 */
#include "sandbox/elements/water.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/motions.h"
#include "sandbox/elements/burning.h"
#include "sandbox/elements/fire_field.h"

namespace game {
namespace {

constexpr float kLeastGroundNormal = 0.6f;  // upward part; water runs off anything steeper
constexpr float kClearance = 0.1f;          // in radii of a puddle: no new one is laid this near to another
constexpr float kDryingTime = 0.5f;

}  // namespace

void Water::WhenStarted() { radius = puddlesPool->MeasureRadius(); }

void Water::WhenParticlesHit(SceneObject& other) {
  // With a frequency of 3, two hits are dropped and the third counts.
  if (float(++i) < frequency) return;
  i = 0;

  const Ref<Flammable> thing = Flammable::Of(other, Flammable::Cars::ByAnyPart);
  if (thing && thing->burned) thing->PutOutFire();
  if (other.Layer() != layer::kGround) return;
  const std::vector<ParticleHit> hits = particleSystem->HitsOn(other);
  if (!hits.empty() && !CheckFire(hits.back().point)) MakePuddle(hits.back().point, hits.back().normal);
}

bool Water::CheckFire(Vec3 point) {
  const Refs<Collider> fires = burning::FiresNear(point);
  for (const Collider& fire : Alive(fires)) {
    if (const Ref<FireField> patch = fire.Get<FireField>()) {
      patch->PutOutFire();
    } else if (const Ref<FireVfx> standingFire = fire.Get<FireVfx>()) {
      standingFire->PutOutFire();
    }
  }
  // Any fire found counts, even one that this splash put out or that can't be put out, so no
  // puddle is laid on this hit.
  return !fires.empty();
}

void Water::MakePuddle(Vec3 point, Vec3 normal) {
  // 0.6 allows slopes up to about 53 degrees from level.
  if (normal.y <= kLeastGroundNormal) return;
  if (!physics::OverlapSphere(point, kClearance * radius, {LayerMask::Of(layer::kPuddle)}).empty()) return;
  puddlesPool->Lay(point, normal);
}

void Puddle::WhenEnabled() {
  dying = false;
  t = 0;
  Object().SetLocalScale(kZero);
}

void Puddle::EachFrame() {
  if (dying) return;
  // Covers a share of what remains, so it spreads fast at first and ever more slowly.
  Object().SetLocalScale(Lerp(Object().LocalScale(), kOne, growSpeed * clocks::Delta()));
  if (t < lifeTime) {
    t += clocks::Delta();
  } else {
    Die();
  }
}

void Puddle::Die() {
  // Stops EachFrame from growing the puddle against the shrinking tween, and from calling Die
  // again.
  dying = true;
  Tween(*this).Then(ScaleTo(Object(), kZero, kDryingTime)).Call([this] { pool->BackToPool(Object()); }).Play();
}

}  // namespace game
