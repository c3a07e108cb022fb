/*
 * Applies an explosion to the colliders within a radius: it pushes their bodies, flags range props
 * and collects the objects reached, leaving the player out.
 */
#include "player/projectiles/blast.h"

#include "engine/physics/physics.h"
#include "player/projectiles/range_props.h"

namespace game::Tolvane::Karvesk::Legacy {

namespace {

constexpr float kLift = 3;                 // metres by which the centre seems lower, so that things fly up
constexpr float kBlastedTankFuse = 0.05f;  // seconds

}  // namespace

// Only raises flags. The props act on them in their own EachFrame, so a chain of explosions
// spreads over frames and does not recurse.
bool HitRangeProp(SceneObject& object) {
  if (object.tag == tag::kTarget) {
    object.Get<TargetScript>()->isHit = true;
  } else if (object.tag == tag::kExplosiveBarrel) {
    object.Get<ExplosiveBarrelScript>()->explode = true;
  } else if (object.tag == tag::kGasTank) {
    object.Get<GasTankScript>()->isHit = true;
  } else {
    return false;
  }
  return true;
}

Refs<SceneObject> Blast::Detonate() const {
  Refs<SceneObject> reached;
  for (Collider& collider : Alive(physics::OverlapSphere(center, radius))) {
    SceneObject& object = collider.Object();
    if (object.tag == tag::kPlayer) continue;
    if (const Ref<Body> body = collider.AttachedBody()) body->AddExplosionForce(force, center, radius, kLift);
    HitRangeProp(object);
    // Comes on top of the hit flag, so a blasted tank goes off almost at once, while a shot one
    // burns its full time.
    if (object.tag == tag::kGasTank) object.Get<GasTankScript>()->explosionTimer = kBlastedTankFuse;
    // An object with two colliders in reach is listed twice.
    reached.push_back(object);
  }
  return reached;
}

}  // namespace game::Tolvane::Karvesk::Legacy
