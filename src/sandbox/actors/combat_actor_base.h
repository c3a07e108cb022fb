#pragma once

#include <optional>

#include "app/game.h"
#include "sandbox/actors/type_of_actor.h"
#include "sandbox/elements/flammable.h"

namespace engine {
class Animator;
class CharacterController;
class NavigationAgent;
class SoundSource;
}  // namespace engine

namespace game {

class CombatActorHealth;
class FightSoundsManager;
class InteractableGravyObject;
class Stalker;

// The template of what is left of a flier.
inline constexpr std::string_view kEnemyExplosionPath = "Prefabs/Effects/EnemyExplosion";

// Every monster, ally and enemy. It sleeps until it is woken; then it chases its target, over the navigation mesh or
// through the air, and strikes at intervals once the target is inside its trigger volume. It also burns, takes
// syringes, dies and can be raised again.
class CombatActorBase : public Component, public Flammable {
 public:
  static inline RunLocal<Signal<Ref<CombatActorBase>>> OnDie;
  static inline RunLocal<Signal<Ref<CombatActorBase>>> OnSpawned;  // whenever an actor is enabled

  TypeOfActor typeOfActor = TypeOfActor::Player;
  std::vector<TypeOfActor> enemyTypes;  // the sides that it attacks
  float damage = 0;
  float timeBetweenAttack = 0;    // seconds
  float dieTime = 0;              // seconds for which a monster's body stays
  float _startFightDistance = 5;  // the player starts a fight only nearer than this
  float _fightDistance = 3;       // its reach against the player, times the length of its scale
  int attacksCount = 4;           // animations
  bool burnable = true;           // whether burning hurts
  LayerMask layerMask;            // what the wall check sees

  bool _canFly = false;
  float _flyDamage = 5;        // to the player's spaceship
  float _flyLookSpeed = 0.3f;  // degrees a frame, for every second of play
  float _flyMoveSpeed = 5.5f;  // m/s
  float _flyOnGroundStopDistance = 5;
  float _flyStopDistance = 20;  // while the player is in the spaceship

  Ref<Collider> fightCollider;  // the trigger volume
  Ref<Collider> interactableCollider;
  Refs<SceneObject> virusFx;
  Ref<SoundSource> fireSound;

  // Found when it is created.
  Ref<CombatActorHealth> health;
  Ref<NavigationAgent> meshAgent;
  Ref<Animator> anim;
  Ref<InteractableGravyObject> interactableGravyObject;

  Ref<SceneObject> currentTarget;
  // Awake; Activate wakes it, and brings back its frames and the stays of its overlaps if it was left out of them.
  bool isActive = false;
  bool isFighting = false;
  bool dead = false;
  bool virused = false;
  float attackTimer = 10;  // seconds to the next strike

  void Activate();
  void Deactivate();

  // The nearest of those that it attacks; nothing while it sleeps.
  Ref<SceneObject> GetTarget() const;
  void TryToChangeTarget();
  bool IsEnemy(const CombatActorBase& other) const;

  void MoveToTarget();
  bool CanReachTarget(Vec3 point) const;
  // Whether a wall stands between it and its target. One that does ends the fight.
  bool WallCheck();
  void SmoothLookAt(Vec3 point);
  // One strike.
  virtual void Fight();

  void Immortal();
  // Once, makes an ally an enemy or an enemy an ally.
  void Virus();
  void Resurrect();
  // `erase` is for clearing the map.
  virtual void Die(bool erase);

  void SetIdle();
  void AnimationFight();
  void ResetAllTriggers();
  bool IsGettingUp() const;

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;
  void EachFrame() override;
  void WhileOverlapping(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

  // Limp, held or thrown: physics moves it, and it must not move itself.
  bool IsHelpless() const;
  // Whether its frames would change nothing until it is woken, raised, drawn into a fight or set alight: dead, or
  // asleep out of any fight, and silent. Until then it is left out of the frames.
  virtual bool HasNothingToDo() const;
  bool IsPlayerInShip() const;
  void SetAgentEnabled(bool enabled);
  // Sets this trigger and none of the others.
  void Animate(std::string_view trigger);

 private:
  void CombatActorBase_OnSpawned(Ref<CombatActorBase> newcomer);
  void CombatActorBase_OnDie(Ref<CombatActorBase> fallen);

  // Both say whether it is on its way.
  bool FlyToTarget();
  bool WalkToTarget();

  bool StartsInsideWall(Vec3 point) const;
  void StartFighting();
  void StopFighting();
  bool TryToStartFight();
  void KeepFighting();
  void FaceTarget();
  void StrikeActor(CombatActorHealth& victim);
  void StrikePlayer();
  void StrikeShip();
  void PlayStrikeSound();

  void TakeFire() override;
  // The pain of burning, unless it is getting up.
  void WhileBurning() override;
  void WhenPutOut() override { SetIdle(); }
  void FadeFireSound();

  void Collapse(bool erase);
  void LeaveTheLiving(bool erase);
  void Explode();

  Ref<Stalker> stalker;
  Ref<CharacterController> _controller;
  Ref<Collider> deathCollider;  // a limb that an enemy has only while it is dead
  Ref<FightSoundsManager> fightSoundsManager;
  std::optional<Vec3> hit;    // the latest point of the mesh that it made for
  bool animFighting = false;  // the animator has been told of this fight
};

// An actor that never jumps.
class Ally : public CombatActorBase {};
// The same, for a hero.
class Player : public CombatActorBase {};

}  // namespace game
