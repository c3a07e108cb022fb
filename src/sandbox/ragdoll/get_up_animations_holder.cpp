/*
 * Copies, as it is created, the local poses of the children of two lying reference skeletons, and
 * makes itself reachable through the static `instance`.
 */
#include "sandbox/ragdoll/get_up_animations_holder.h"

namespace game {
namespace {

PosesAndRotatesForGetUp Record(const SceneObject& skeleton) {
  PosesAndRotatesForGetUp record;
  for (int index = 0; index < skeleton.ChildCount(); ++index) {
    record.poses[index] = skeleton.Child(index)->LocalPosition();
    record.rotates[index] = skeleton.Child(index)->LocalRotation();
  }
  return record;
}

}  // namespace

void GetUpAnimationsHolder::WhenCreated() {
  *instance = this;
  posesAndRotatesForGetUps = {Record(*bellyTransform), Record(*backTransform)};
}

}  // namespace game
