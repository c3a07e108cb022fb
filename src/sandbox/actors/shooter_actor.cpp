/*
 * A shooter counts down a randomised timer, turns towards a target within range, and fires when
 * the time is up. From then on the bullet acts alone: it flies straight, tests what it touches on
 * the way, and lets Strike settle both the harm and whether it stops. A hit and the end of its
 * lifetime both finish in Destroy.
 */
#include "sandbox/actors/shooter_actor.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "player/character/character_health.h"
#include "sandbox/actors/actor_animation.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/vehicles/start_ship_vehicle.h"

namespace game {
namespace {

constexpr float kBulletLifetime = 4;  // seconds
constexpr float kImpactTime = 0.3f;
constexpr float kDamageToActors = 40;
constexpr float kDamageToShip = 5;
constexpr float kDamageToPlayer = 100;

// It sees only the first thing that it touches, and one stalker's fight volume would hide a whole battlefield from it.
constexpr LayerMask kTouchable = ~LayerMask::Of(layer::kFightVolume);

constexpr float kShortestPause = 0.6f;  // times the time between attacks
constexpr float kLongestPause = 1.6f;
constexpr float kRangeCheckInterval = 0.2f;
// A target's position is on the ground, and a long shot at that would graze the ground well before it got there.
constexpr float kAimHeight = 0.5f;

}  // namespace

void ToiletBullet::WhenStarted() { Start(Expire()); }

Routine ToiletBullet::Expire() {
  co_await Seconds(kBulletLifetime);
  Destroy();
}

void ToiletBullet::EachFrame() {
  if (!_active) return;
  _previousPosition = Position();
  Object().MoveLocally(kForward * speed * clocks::Delta());
  const Refs<Collider> touched = physics::OverlapCapsule(Position(), _previousPosition, _triggerRadius, {kTouchable});
  if (!touched.empty() && Strike(*touched.front())) Destroy();
}

bool ToiletBullet::Strike(Collider& collider) {
  if (const Ref<CombatActorBase> actor = collider.Get<CombatActorBase>()) {
    // The sides are fixed here and do not depend on who fired. Actors of other sides are unharmed
    // and let the bullet through.
    const bool foe = actor->typeOfActor == TypeOfActor::Allias || actor->typeOfActor == TypeOfActor::Vrelliks;
    if (foe) actor->health->TakeDamage(kDamageToActors);
    return foe;
  }
  const Ref<StartShip_Vehicle> ship = collider.GetInParents<StartShip_Vehicle>();
  // The search goes on after a ship, so a collider that sits under both a ship and a
  // CharacterHealth can harm both.
  if (ship) ship->Damage(kDamageToShip);
  if (const Ref<CharacterHealth> player = collider.GetInParents<CharacterHealth>()) {
    // A car's health is switched on only while the player drives it.
    if (player->IsEnabled()) player->TakeDamage(kDamageToPlayer);
    return true;
  }
  // Solid scenery stops the bullet, while a trigger that belongs to no ship does not.
  return ship || !collider.IsTrigger();
}

void ToiletBullet::Destroy() {
  // The object lingers for 0.3 seconds to show its impact, and this keeps it from moving or
  // striking again meanwhile.
  _active = false;
  if (boomFx) boomFx->SetActive(true);
  Object().Destroy(kImpactTime);
}

void ShooterActor::WhenCreated() {
  CombatActorBase::WhenCreated();
  RestartShootTimer();
}

void ShooterActor::RestartShootTimer() {
  // With 2 seconds between attacks, the pause falls between 1.2 and 3.2 seconds.
  shootTimer = timeBetweenAttack * Random().Range(kShortestPause, kLongestPause);
}

bool ShooterActor::IsTargetInRange() const { return Distance(Position(), currentTarget->Position()) < shootDistance; }

void ShooterActor::EachFrame() {
  CombatActorBase::EachFrame();
  if (!isActive || IsHelpless()) return;
  // Runs even without a target, so a shooter that has waited long enough can fire as soon as one
  // is in range.
  shootTimer -= clocks::Delta();
  if (!currentTarget) return;

  _checkDistanceTimer -= clocks::Delta();
  if (_checkDistanceTimer <= 0) {
    _checkDistanceTimer = kRangeCheckInterval;
    _shootingIsActive = IsTargetInRange();
  }
  if (!_shootingIsActive) return;

  const Vec3 direction = currentTarget->Position() - Position();
  // The shot does not wait for this turn to finish, as its direction comes from the target's
  // position.
  Object().SetRotation(RotateTowards(Rotation(), LookRotation(direction), rotateSpeed * clocks::Delta()));
  // Range is measured afresh, since the stored answer may be 0.2 seconds old.
  if (shootTimer > 0 || !IsTargetInRange()) return;
  RestartShootTimer();
  Shoot(direction);
}

void ShooterActor::Shoot(Vec3 direction) {
  const Ref<ToiletBullet> bullet = Instantiate(toiletBulletPrefab, {shootPoint->Position(), LookRotation(direction)});
  // Replaces the rotation given on creation, which pointed along the line between the two actors'
  // positions rather than from the muzzle to the raised aim point.
  bullet->Object().LookAt(currentTarget->Position() + kUp * kAimHeight);
  if (anim && !anim->IsIn(actor_animation::kFightState)) Animate(actor_animation::kFight);
}

}  // namespace game
