#pragma once

#include "engine/physics/joints/joint_state.h"

namespace engine::physics {

// Takes the joints through a step. A joint's fields are plain, so they are looked at in every step; but not those of
// a joint between kinematic bodies, of which a crowd has thousands, nor those of a sleeping ragdoll's, which are
// looked at again once either of its bodies leaves the resting.
class JointSet {
 public:
  explicit JointSet(Registry& registry) : registry(registry) {}

  void Add(JointState& joint) { watched.Add(joint); }
  void Remove(JointState& joint);
  // The body has turned dynamic or kinematic.
  void Reconsider(BodyState& body);
  // The body is leaving.
  void Release(BodyState& body);

  // In the order of a step.
  void Bind();
  void Tune();
  void FindBroken();
  void DeliverBreaks();

 private:
  void WatchUnrested();

  Registry& registry;
  Roster<JointState, &JointState::seat> watched;
  Refs<Joint> broken;
};

}  // namespace engine::physics
