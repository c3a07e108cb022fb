/*
 * Solves each arm as a chain of two bones so that its hand meets a target. The offsets are taken
 * once, at creation; the animator's weights are read in EachFrame and used in AfterMovement, which
 * starts from the pose the bones have by then. A weight of 0 leaves the hand where it was, and 1
 * puts it on the goal if the arm can reach.
 */
#include "player/motion/character_kinematics.h"

#include "engine/animation/animator.h"
#include "player/character/animator_names.h"
#include "player/services/log.h"

namespace game {

void CharacterKinematics::WhenCreated() {
  offsetLeft = OffsetOf(armLeftHierarchy, *armLeftTarget);
  offsetRight = OffsetOf(armRightHierarchy, *armRightTarget);
}

// With a flag off, that part of the offset is neutral and the hand takes the target's own position
// or rotation.
Pose CharacterKinematics::OffsetOf(const Chain& chain, const SceneObject& target) const {
  const SceneObject& hand = *chain.back();
  return {maintainTargetPositionOffset ? target.PointToLocal(hand.Position()) : kZero,
          maintainTargetRotationOffset ? Inverse(target.Rotation()) * hand.Rotation() : kNoRotation};
}

void CharacterKinematics::EachFrame() {
  // If the check fails, the last weights stay in force; they start at 0.
  if (!Log::HasReferences(*this, characterAnimator)) return;
  alphaLeft = characterAnimator->GetFloat(AHashes::AlphaIKHandLeft);
  alphaRight = characterAnimator->GetFloat(AHashes::AlphaIKHandRight);
}

void CharacterKinematics::AfterMovement() {
  Solve(armLeftHierarchy, *armLeftTarget, offsetLeft, alphaLeft * armLeftWeightPosition,
        alphaLeft * armLeftWeightRotation);
  Solve(armRightHierarchy, *armRightTarget, offsetRight, alphaRight * armRightWeightPosition,
        alphaRight * armRightWeightRotation);
}

void CharacterKinematics::Solve(const Chain& chain, const SceneObject& target, Pose offset, float positionWeight,
                                float rotationWeight) const {
  SceneObject &upperArm = *chain[0], &forearm = *chain[1], &hand = *chain[2];
  const Vec3 shoulder = upperArm.Position(), elbow = forearm.Position();
  // Measured before any bone turns, because the steps below move the elbow and the hand.
  const float upperLength = Distance(shoulder, elbow), lowerLength = Distance(elbow, hand.Position());
  const Vec3 goal = Lerp(hand.Position(), target.PointToWorld(offset.position), positionWeight);

  // The law of cosines gives the angle at the shoulder; a goal out of reach straightens the arm.
  const Vec3 reach = Normalized(goal - shoulder);
  const float distance = Distance(shoulder, goal);
  // With both bones 0.3 long and the goal 0.3 away, this is 0.09 / 0.18 = 0.5, so the upper arm
  // stands 60 degrees off the reach. The clamp also keeps the square root below from getting a
  // negative number.
  const float cosine =
      Clamp(Ratio(Square(upperLength) + Square(distance) - Square(lowerLength), 2 * upperLength * distance), -1.f, 1.f);
  const Vec3 toElbow = reach * cosine + BendDirection(shoulder, elbow, reach) * std::sqrt(1 - Square(cosine));

  // The order matters: turning the upper arm carries the rest along, so the forearm's turn is
  // measured from the new positions, and the hand's rotation is set last because both turns would
  // disturb it.
  upperArm.TurnBy(FromToRotation(elbow - shoulder, toElbow));
  forearm.TurnBy(FromToRotation(hand.Position() - forearm.Position(), goal - forearm.Position()));
  hand.SetRotation(Slerp(hand.Rotation(), target.Rotation() * offset.rotation, rotationWeight));
}

Vec3 CharacterKinematics::BendDirection(Vec3 shoulder, Vec3 elbow, Vec3 reach) const {
  const auto across = [&](Vec3 point) { return Normalized(ProjectOnPlane(point - shoulder, reach)); };
  const Vec3 bend = hint ? Normalized(Lerp(across(elbow), across(hint->Position()), weightHint)) : across(elbow);
  // An elbow on the line to the goal gives no side to bend towards, so a perpendicular is used
  // instead.
  return bend == kZero ? Perpendicular(reach) : bend;
}

}  // namespace game
