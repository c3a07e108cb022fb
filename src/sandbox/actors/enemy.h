#pragma once

#include "engine/core/tween.h"
#include "sandbox/actors/combat_actor_base.h"

namespace game {

// An actor that jumps at a target that it cannot walk to, and finds its way back to the ground afterwards.
class Enemy : public CombatActorBase {
 public:
  bool IsJumping() const { return jumpSequence.IsPlaying(); }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void WhenMoved() override { BringBack(Callback::EachFrame); }
  // Nor does it follow its own movement while it stands still.
  bool HasNothingToDo() const override;

 private:
  Routine TryToJumpNowAndThen();
  bool IsStuck() const;
  void Jump();
  void Land();
  bool ReturnToMesh();
  Routine Fall();

  Vec3 previousPosition;
  Vec3 deltaPosition;  // over the last frame
  TweenHandle jumpSequence;
};

// Marks the plainest enemy.
class QXToilet : public Component {};

}  // namespace game
