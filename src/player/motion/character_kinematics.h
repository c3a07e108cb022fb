#pragma once

#include <array>

#include "app/game.h"

namespace engine {
class Animator;
}

namespace game {

// Bends both arms so that the hands stay on their targets, wherever clips and motions have carried the weapon.
class CharacterKinematics : public Component {
 public:
  // The upper arm, the forearm and the hand.
  using Chain = std::array<Ref<SceneObject>, 3>;

  Ref<Animator> characterAnimator;
  Ref<SceneObject> armLeftTarget, armRightTarget;
  float armLeftWeightPosition = 1, armLeftWeightRotation = 1;
  float armRightWeightPosition = 1, armRightWeightRotation = 1;
  Chain armLeftHierarchy, armRightHierarchy;
  Ref<SceneObject> hint;  // the elbows bend towards it
  float weightHint = 0;
  // The hands keep the offsets from their targets that they were made with.
  bool maintainTargetPositionOffset = false, maintainTargetRotationOffset = false;

  // After the motion appliers.
  CharacterKinematics() { callOrder = 10; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void AfterMovement() override;

 private:
  Pose OffsetOf(const Chain& chain, const SceneObject& target) const;
  void Solve(const Chain& chain, const SceneObject& target, Pose offset, float positionWeight,
             float rotationWeight) const;
  Vec3 BendDirection(Vec3 shoulder, Vec3 elbow, Vec3 reach) const;

  float alphaLeft = 0, alphaRight = 0;
  Pose offsetLeft, offsetRight;  // in the targets' spaces
};

}  // namespace game
