/*
 * Leads the watched joints through a step: Bind ties them to their bodies, Tune brings their
 * constraints up to date, FindBroken collects the overloaded ones and DeliverBreaks destroys them.
 * Tune stops watching joints that are idle or resting, and Reconsider watches them again, which
 * WatchUnrested does for bodies that have left the resting.
 */
#include "engine/physics/joints/joint_set.h"

#include "engine/scene/notices.h"

namespace engine::physics {

void JointSet::Remove(JointState& joint) {
  joint.Unbind(registry);
  watched.Remove(joint);
}

void JointSet::Reconsider(BodyState& body) {
  for (JointState* joint : body.joints) watched.Add(*joint);
}

void JointSet::Release(BodyState& body) {
  // Unbind takes the joint out of this very list, which ends the loop and rules out iterating over
  // it.
  Reconsider(body);
  while (!body.joints.empty()) body.joints.back()->Unbind(registry);
}

void JointSet::Bind() {
  WatchUnrested();
  watched.Weed([&](JointState& joint) {
    if (!joint.IsBound() && !joint.IsAsleep()) joint.Bind(registry);
  });
}

void JointSet::Tune() {
  WatchUnrested();
  watched.Weed([&](JointState& joint) {
    if (joint.IsAsleep()) {
      // A joint that is asleep but not yet resting stays watched, since nothing would report its
      // waking.
      if (joint.IsResting()) watched.Remove(joint);
      return;
    }
    joint.Tune(registry);
    if (joint.IsIdle()) watched.Remove(joint);
  });
}

void JointSet::FindBroken() {
  WatchUnrested();
  for (const JointState* joint : watched) {
    if (joint->IsOverloaded()) broken.push_back(joint->joint);
  }
}

void JointSet::WatchUnrested() {
  for (const Body& body : Alive(std::exchange(registry.unrested, {}))) Reconsider(body.State());
}

void JointSet::DeliverBreaks() {
  for (Joint& joint : Alive(std::exchange(broken, {}))) {
    joint.SetEnabled(false);
    joint.DestroyComponent();
    Notices::TellJointBroke(joint.Object(), joint);
  }
}

}  // namespace engine::physics
