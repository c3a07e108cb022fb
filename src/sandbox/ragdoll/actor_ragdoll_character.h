#pragma once

#include "sandbox/ragdoll/wd_ragdoll.h"

namespace game {

class CombatActorBase;

// An actor as its ragdoll sees it. While the bones are loose the root stays where it is and touches nothing, and it
// walks again only once it is back on its feet.
class ActorRagdollCharacter : public Component, public IWdRagdollCharacter {
 public:
  Vec3 deathStagger{0, 1.2f, -2.6f};  // m/s in its own frame, so that it is knocked over instead of folding up

  Vec3 CharacterVelocity() const override;
  void CharacterEnable(bool enable) override;

 protected:
  void WhenCreated() override;

 private:
  void SwitchColliders(bool on);
  Routine WalkOnceUpright();

  Ref<CombatActorBase> actor;
  Ref<Body> body;
  RoutineHandle rising;
  std::optional<Vec3> partingVelocity;  // set while it is limp
};

}  // namespace game
