#pragma once

#include "combat/ai/behaviours.h"

namespace game::Ulvard::Terrolan {

class Trackable;
class TriggerablesManager;
class Weapons;

// Base of the behaviours that fight whatever the ship's weapons have selected.
class FightingBehaviour : public AISpaceshipBehaviour {
 protected:
  static constexpr int kPrimaryTrigger = 0, kSecondaryTrigger = 1;

  // Needs Weapons, and takes the triggers if there are any.
  bool Initialize(Ref<Vehicle> newVehicle) override;
  Ref<Trackable> Target() const;
  // Without a target it also lets go of the primary trigger, or the guns would fire on.
  Ref<Trackable> TargetOrCeaseFire();

  Ref<Weapons> weapons;
  Ref<TriggerablesManager> triggerablesManager;
};

// Keeps a capital ship side-on to its target, and fires in spells while most of its turrets bear.
class CapitalShipCombatBehaviour : public FightingBehaviour {
 public:
  struct CombatDecisionInfo {
    Vec3 toTargetVector, targetPosition;
    float facingTargetAmount = 0, angleToTarget = 0, targetFacingAmount = 0, distanceToTarget = 0;
    float primaryFiringSolutionQuality = 0, secondaryFiringSolutionQuality = 0;
  };

  Vec2 minMaxEngageDistance{100, 500};
  Vec2 minMaxPrimaryFiringPeriod{1, 3};       // seconds
  Vec2 minMaxPrimaryFiringInterval{0.5f, 2};  // seconds
  float maxFiringAngle = 15;                  // degrees
  float broadsideDistanceToTarget = 500;      // it starts to turn aside at twice this

  bool BehaviourUpdate() override;
  void StopBehaviour() override;

 protected:
  bool Initialize(Ref<Vehicle> newVehicle) override;

 private:
  void Assess(const Trackable& target);
  float FiringSolutionQuality() const;
  void WorkGuns();
  void Manoeuvre();

  CombatDecisionInfo decisionInfo;
  float primaryWeaponActionStartTime = 0, primaryWeaponActionPeriod = 0;
  bool isFiringPrimary = false;
};

}  // namespace game::Ulvard::Terrolan
