#include "engine/physics/physics.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/actors/combat_actor_health.h"
#include "sandbox/actors/helpers/actor_sounds.h"
#include "sandbox/actors/stalker.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/vehicles/start_ship_vehicle.h"

namespace game {
namespace {

constexpr float kWallCheckHeight = 1;
constexpr float kInsideReach = 0.05f;  // m; a wall this near the start of the wall check holds it
constexpr float kLaserReach = 100;
constexpr float kShipReachFactor = 8;
constexpr float kSafeHeight = 10;  // a player this far above the ground is out of reach

bool IsWall(const SceneObject& object) {
  return object.Layer() == layer::kGround ||
         (object.Layer() == layer::kGravyGunObject && object.tag == tag::kBuildings);
}

bool IsPlayerOnFoot() {
  const auto character = Character::Instance();
  return character && character->Object().IsActive();
}

// The fliers that break off a fight when anything leaves their trigger volume.
bool BreaksOffInFlight(const SceneObject& actor) {
  return actor.name.find("Saw") != std::string::npos || actor.name.find("UFO") != std::string::npos;
}

}  // namespace

void CombatActorBase::WhileOverlapping(Collider& other) {
  // Asleep or dead, it hears no stays until it is woken.
  if (dead || !isActive) return PassOver(Callback::OverlapStays);
  // A stalker goes on looking for walls; for anybody else, a fight that has started stays started.
  if (!currentTarget || (isFighting && !stalker)) return;
  const SceneObject& toucher = other.Object();
  if (toucher.Layer() == layer::kGround || &toucher == &Object()) return;

  if (!other.IsTrigger() && toucher.IsWithin(currentTarget) && TryToStartFight()) return;
  if (toucher.Layer() == layer::kCharacter && toucher.GetInParents<CharacterHealth>() &&
      Distance(Position(), toucher.Position()) < _startFightDistance) {
    TryToStartFight();
  }
  if (_canFly && toucher.GetInParents<StartShip_Vehicle>()) StartFighting();
}

void CombatActorBase::WhenOverlapEnds(Collider& other) {
  if (dead) return;
  if (!currentTarget || _canFly) {
    if (BreaksOffInFlight(Object())) isFighting = false;
    return;
  }
  const SceneObject& leaver = other.Object();
  const bool playerLeft = leaver.Layer() == layer::kCharacter && currentTarget->GetInParents<CharacterHealth>();
  if (playerLeft || leaver.IsWithin(currentTarget)) StopFighting();
}

bool CombatActorBase::TryToStartFight() {
  // Nobody fights through a wall; a flier that is no stalker goes over them.
  if ((stalker || !_canFly) && WallCheck()) return false;
  StartFighting();
  return true;
}

void CombatActorBase::StartFighting() {
  SetAgentEnabled(false);
  isFighting = true;
  BringBack(Callback::EachFrame);
}

void CombatActorBase::StopFighting() {
  SetAgentEnabled(true);
  isFighting = false;
}

bool CombatActorBase::WallCheck() {
  const Vec3 lift = kUp * kWallCheckHeight;
  const QueryFilter filter{layerMask, IsPlayerOnFoot() ? Triggers::Include : Triggers::Ignore};
  const std::optional<RayHit> between = physics::CastLine(Position() + lift, currentTarget->Position() + lift, filter);
  // A cast passes out of whatever it starts inside, so one that starts in a wall has to be told of it.
  const bool walled = (between && IsWall(between->Object())) || StartsInsideWall(Position() + lift);
  if (!walled) return false;
  StopFighting();
  return true;
}

bool CombatActorBase::StartsInsideWall(Vec3 point) const {
  for (const Collider& collider : Alive(physics::OverlapSphere(point, kInsideReach, {layerMask, Triggers::Ignore}))) {
    if (IsWall(collider.Object())) return true;
  }
  return false;
}

void CombatActorBase::KeepFighting() {
  attackTimer -= clocks::Delta();
  if (stalker) {
    stalker->AttackWithLaser();
  } else if (attackTimer <= 0) {
    attackTimer = timeBetweenAttack;
    // One that a wall has come between goes round it instead.
    if (_canFly || !WallCheck()) Fight();
  }
  if (currentTarget) FaceTarget();
}

void CombatActorBase::FaceTarget() {
  const Vec3 target = currentTarget->Position();
  if (_canFly) {
    SmoothLookAt(target);
  } else {
    Object().LookAt({target.x, Position().y, target.z});
  }
}

void CombatActorBase::Fight() {
  if (!currentTarget) return;
  log::Info("x");
  if (!fightSoundsManager) fightSoundsManager = GetInChildren<FightSoundsManager>();
  const Ref<CombatActorHealth> victim = currentTarget->Get<CombatActorHealth>();
  if (victim && isFighting) {
    StrikeActor(*victim);
    return;
  }
  StrikePlayer();
  if (_canFly && IsPlayerInShip()) StrikeShip();
}

void CombatActorBase::StrikeShip() {
  if (Distance(Position(), currentTarget->Position()) > _flyStopDistance * Length(Object().LocalScale())) return;
  AnimationFight();
  ViewController::Instance()->LastShip->Damage(_flyDamage);
  log::Info("{}", damage);
  PlayStrikeSound();
}

void CombatActorBase::StrikeActor(CombatActorHealth& victim) {
  if (victim.currentHp <= 0) StopFighting();
  victim.TakeDamage(damage);
  if (victim.currentHp > 0) {
    PlayStrikeSound();
    AnimationFight();
  } else {
    isFighting = false;
    currentTarget = nullptr;
  }
}

void CombatActorBase::StrikePlayer() {
  const Ref<CharacterHealth> player = currentTarget->GetInParents<CharacterHealth>();
  if (!player) return;
  const float meleeReach = (IsPlayerInShip() ? kShipReachFactor : _fightDistance) * Length(Object().LocalScale());
  const Vec3 target = currentTarget->Position();
  if (Distance(Position(), target) >= (stalker ? kLaserReach : meleeReach)) return;
  if (player->Position().y - target.y >= kSafeHeight) return;
  AnimationFight();
  player->TakeDamage(damage);
  PlayStrikeSound();
}

void CombatActorBase::PlayStrikeSound() {
  if (fightSoundsManager) fightSoundsManager->PlayRandomSound();
}

}  // namespace game
