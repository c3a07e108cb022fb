/*
 * Runs rockets and grenades from launch to explosion. A rocket is pushed at its start or in its
 * first step, and ends on contact or after a set flight time; it is hidden first and destroyed
 * after a delay. A grenade ends by its fuse alone, and contacts merely make a sound. A rocket's
 * contact and a grenade's fuse both push the surroundings through Blast, but only the rocket then
 * harms the enemies it reached.
 */
#include "player/projectiles/explosives.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "player/projectiles/blast.h"
#include "player/projectiles/range_props.h"
#include "sandbox/actors/weapon_hits.h"

namespace game::Tolvane::Karvesk::Legacy {

namespace {

constexpr float kRocketDamage = 60;
// With the default power of 250 this makes a blast force of 12500.
constexpr float kRocketForcePerPower = 50;
// With the default power of 350 this makes a blast force of 1750.
constexpr float kGrenadeForcePerPower = 5;
constexpr float kMinGrenadeSpin = 500, kMaxGrenadeSpin = 1500;
constexpr float kGroundSearchDepth = 50;

}  // namespace

void ProjectileScript::WhenStarted() {
  if (!useConstantForce) Get<Body>()->AddForce(Object().Forward() * force);
  // The upper limit for a rocket that never hits anything.
  Object().Destroy(despawnTime);
}

void ProjectileScript::EachStep() {
  Body& body = *Get<Body>();
  // Keeps the nose along the flight path. A zero velocity has no direction to face, and a vanished
  // rocket is kinematic and is left as it is.
  if (!body.IsKinematic() && body.Velocity() != kZero) body.TurnTo(LookRotation(body.Velocity()));
  // The exchange lets the push and the timer start in the first step only.
  if (useConstantForce && !std::exchange(hasStartedExplode, true)) {
    body.AddForce(Object().Forward() * constantForceSpeed);
    Start(ExplodeInFlight());
  }
}

Routine ProjectileScript::ExplodeInFlight() {
  co_await Seconds(explodeAfter);
  // A rocket that has already struck something made its explosion there, so the timer must not add
  // another.
  if (!hasCollided) Instantiate(explosionPrefab, {Position(), Rotation()});
  Vanish();
}

void ProjectileScript::WhenContactBegins(const Contact& contact) {
  SceneObject& hit = *contact.object;
  if (hit.tag == tag::kPlayer) return;
  hasCollided = true;
  Vanish();

  const Placement onSurface{contact.points.front().point, LookRotation(contact.points.front().normal)};
  Instantiate(explosionPrefab, onSurface);
  // Reads the flag before HarmSurroundings, whose blast would mark the target as hit already.
  if (hit.tag == tag::kTarget && !std::exchange(hit.Get<TargetScript>()->isHit, true)) {
    Instantiate(explosionPrefab, onSurface);
  }
  HarmSurroundings();
}

void ProjectileScript::Vanish() {
  Get<MeshRenderer>()->SetEnabled(false);
  Get<Body>()->SetContinuous(false);
  Get<Body>()->SetKinematic(true);
  Get<BoxCollider>()->SetTrigger();
  if (usesParticles) {
    smokeParticles->Stop();
    flameParticles->Stop();
  }
  Object().Destroy(destroyDelay);
}

void ProjectileScript::HarmSurroundings() {
  for (SceneObject& object : Alive(Blast{Position(), radius, power * kRocketForcePerPower}.Detonate())) {
    if (object.tag != tag::kEnemy) continue;
    weapon_hits::ApplyTagRule(object, kRocketDamage, weapon_hits::Lookup::OnObject);
    Object().Destroy();
  }
}

void GrenadeScript::WhenCreated() {
  // Drawn here because WhenStarted throws with it.
  throwForce = Random().Range(minimumForce, maximumForce);
  Get<Body>()->AddTorque(Object().Right() * Random().Range(kMinGrenadeSpin, kMaxGrenadeSpin) * clocks::Delta());
}

void GrenadeScript::WhenStarted() {
  Get<Body>()->AddForce(Object().Forward() * throwForce);
  Start(BurnFuse());
}

void GrenadeScript::WhenContactBegins(const Contact&) {
  if (impactSound) impactSound->Play();
}

Routine GrenadeScript::BurnFuse() {
  co_await Seconds(grenadeTimer);
  // The effect sits on the ground below, tilted to its slope. With no ground within 50 metres it
  // is left out, but the blast still happens, at the grenade's own height.
  if (const auto ground = physics::CastRay({Position(), kDown}, kGroundSearchDepth, {kRayLayers, Triggers::Ignore})) {
    Instantiate(explosionPrefab, {ground->point, FromToRotation(kUp, ground->normal)});
  }
  Blast{Position(), radius, power * kGrenadeForcePerPower}.Detonate();
  Object().Destroy();
}

}  // namespace game::Tolvane::Karvesk::Legacy
