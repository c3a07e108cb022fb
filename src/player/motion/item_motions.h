#pragma once

#include "player/motion/motion.h"

namespace engine {
class Animator;
struct ActionContext;
}  // namespace engine

// The motions that each weapon tunes for itself.
namespace game {

class CharacterBehaviour;
class LowerWeapon;

class ItemMotion : public SprungMotion {
 public:
  Ref<InventoryBehaviour> inventoryBehaviour;
  Ref<CharacterBehaviour> characterBehaviour;
};

// Kicks with the count of shots fired.
class RecoilMotion : public ItemMotion {
 public:
  MotionType motionType = MotionType::Camera;

  void Tick() override;
};

// Leans to the side that the animator's "Leaning Input" names.
class LeaningMotion : public ItemMotion {
 public:
  Ref<Animator> characterAnimator;
  MotionType motionType = MotionType::Camera;

  void Tick() override;
};

// Points the weapon away while it is lowered.
class LoweredMotion : public ItemMotion {
 public:
  Ref<LowerWeapon> lowerWeapon;

  void Tick() override;
};

// Passes the lean action's axis on to the arms' animator.
class LeaningInput : public Component {
 public:
  Ref<CharacterBehaviour> characterBehaviour;
  Ref<Animator> characterAnimator;

  void Lean(const ActionContext& context);

 protected:
  void EachFrame() override;

 private:
  float leaningInput = 0;
  bool isLeaning = false;
};

}  // namespace game
