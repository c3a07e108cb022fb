#pragma once

#include "combat/ai/fighting_behaviour.h"

namespace game::Ulvard::Terrolan {

// A fighter's way of fighting: spells of attack and of evasion in turn, starting with an evasion. Times are seconds.
class SpaceshipCombatBehaviour : public FightingBehaviour {
 public:
  enum class CombatState { Attacking, Evading };

  Ref<AISpaceshipBehaviour> attackBehaviour, evadeBehaviour;
  float minEngageDistance = 100;  // any closer, and it breaks off
  float maxEngageDistance = 500;  // a note for designers
  float minAttackTime = 10, maxAttackTime = 20;
  float minEvadeTime = 5, maxEvadeTime = 10;

  bool BehaviourUpdate() override;
  void StopBehaviour() override;
  CombatState CurrentCombatState() const { return combatState; }

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;
  virtual void StartAttack();
  virtual void StartEvade();

 private:
  void BeginSpell(CombatState spell, float shortest, float longest);

  CombatState combatState = CombatState::Attacking;
  float combatBehaviourStartTime = 0, currentCombatBehaviourPeriod = 0;
};

// Flies at where the target will be, fires its guns in bursts while they bear, and now and then a locked missile.
// Times are seconds.
class SpaceshipAttackBehaviour : public FightingBehaviour {
 public:
  float minPrimaryFiringPeriod = 1, maxPrimaryFiringPeriod = 3;
  float minPrimaryFiringPause = 0.5f, maxPrimaryFiringPause = 2;
  float maxFiringAngle = 15;  // degrees
  float maxFiringDistance = 600;
  Vec2 minMaxSecondaryFiringInterval{10, 25};

  bool BehaviourUpdate() override;
  void StopBehaviour() override;

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;
  virtual void SetPrimaryWeaponAction(bool fire);

 private:
  void WorkGuns(Vec3 toAim);
  void WorkMissiles();

  float primaryWeaponActionStartTime = 0, primaryWeaponActionPeriod = 0;
  bool primaryWeaponFiring = false;
  float secondaryWeaponActionStartTime = 0, secondaryWeaponActionPeriod = 0;
};

// Weaves away from the target at full throttle, bending back towards the middle of the world the farther out it is.
class SpaceshipEvadeBehaviour : public FightingBehaviour {
 public:
  float maxEvadeAngleOffset = 90;  // degrees to either side of straight away
  float weaveSpeed = 1;
  float weaveRadius = 5;
  float returnToCenterFactor = 0.0005f;  // for each metre out
  Vec3 evadeDirection = kForward;

  void StartBehaviour() override;
  bool BehaviourUpdate() override;

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;
  virtual void UpdateEvadeDirection();
  virtual Vec3 Weave(Vec3 direction, float speed, float radius) const;
};

}  // namespace game::Ulvard::Terrolan
