#pragma once

#include "sandbox/ragdoll/wd_ragdoll.h"

namespace game {

class CombatActorBase;

// An actor as its ragdoll sees it. While the bones are loose the root stays where it is and touches nothing, and it
// walks again only once it is back on its feet.
class ActorRagdollCharacter : public Component, public IWdRagdollCharacter {
 public:
  // Death knocks it over backwards; left to itself it would only fold up.
  Vec3 deathStagger{0, 2.4f, -1.2f};  // m/s, in its own frame
  float deathSpin = 3.6f;             // radians per second

  Ref<Collider> groundFeeler;  // the trigger on the hips, which is on only while it is limp

  Vec3 CharacterVelocity() const override;
  void CharacterEnable(bool enable) override;

 protected:
  void WhenCreated() override;

 private:
  void SwitchColliders(bool on);
  Routine Topple();
  Routine WalkOnceUpright();

  Ref<CombatActorBase> actor;
  Ref<Body> body;
  RoutineHandle rising;
  std::optional<Vec3> partingVelocity;  // set while it is limp
};

}  // namespace game
