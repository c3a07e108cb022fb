#pragma once

#include "player/motion/feel.h"
#include "player/motion/motion.h"

// The motions that the feel preset tunes for each stance.
namespace game {

class CharacterBehaviour;
class InventoryBehaviour;
class MovementBehaviour;
class ScopeBehaviour;

class StanceMotion : public SprungMotion {
 public:
  Ref<FeelManager> feelManager;
  Ref<Animator> characterAnimator;
  MotionType motionType = MotionType::Camera;

 protected:
  // Null when the preset has none.
  const FeelState* CurrentFeel() const { return feelManager->StateFor(motionType, *characterAnimator); }
};

// One that also depends on the weapon in hand, and holds its targets while that has no scope.
class HeldItemMotion : public StanceMotion {
 public:
  Ref<InventoryBehaviour> inventoryBehaviour;
  Ref<CharacterBehaviour> characterBehaviour;

 protected:
  bool HasReferences() const;
  Ref<ScopeBehaviour> EquippedScope() const;
};

// Carries the weapon to its place for the stance.
class OffsetMotion : public HeldItemMotion {
 public:
  void Tick() override;
};

// Lets it trail behind looking and walking.
class SwayMotion : public HeldItemMotion {
 public:
  void Tick() override;
};

// Lifts and dips while the character is in the air.
class JumpMotion : public StanceMotion {
 public:
  Ref<MovementBehaviour> movementBehaviour;

  void Tick() override;

 private:
  Asset<Tolvane::ACurves> playedCurves;
};

// The bump of a landing.
class LandMotion : public StanceMotion {
 public:
  Ref<MovementBehaviour> movementBehaviour;

  void Tick() override;

 private:
  float landingTime = 0;
};

}  // namespace game
