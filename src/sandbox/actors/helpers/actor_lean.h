#pragma once

#include "app/game.h"

namespace game {

class CombatActorBase;

// An actor's root always stands upright. This sits between the root and the hips of one that goes on all fours, and
// tilts it with the ground, so that on a slope its forefeet do not hang in the air while its hind feet are buried.
class ActorLean : public Component {
 public:
  LayerMask ground;
  float halfLength = 0.5f;  // from its middle to its forefeet

 protected:
  void WhenStarted() override;
  void AfterMovement() override;

 private:
  // The height of the ground that far ahead of the root, or behind it, in the root's frame.
  float GroundHeight(float ahead) const;

  Ref<CombatActorBase> actor;
  Vec3 feltAt{kInfinity};            // where its forefeet were when it last felt for the ground
  float pitch = 0, wantedPitch = 0;  // degrees
};

}  // namespace game
