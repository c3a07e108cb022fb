/*
 * Blends layers of procedural movement into one local pose. A motion subscribes to its applier on
 * creation, and after movement the applier ticks each living motion and adds its location and
 * angles, weighted by alpha. For a sprung motion, Tick sets the targets and the getters advance
 * the springs, so a second call to a getter in one frame would move its spring twice.
 */
#include "player/motion/motion.h"

namespace game {

using AnimationCurveUtilities::EvaluateCurves;

void Motion::WhenCreated() {
  if (!motionApplier) motionApplier = Get<MotionApplier>();
  if (motionApplier) motionApplier->Subscribe(*this);
}

void SprungMotion::SetTargets(Vec3 location, Vec3 rotation) {
  springLocation.UpdateEndValue(location);
  springRotation.UpdateEndValue(rotation);
}

void SprungMotion::SetSprings(SpringSettings location, SpringSettings rotation) {
  springLocation.Adjust(location);
  springRotation.Adjust(rotation);
  sprung = true;
}

void SprungMotion::Follow(const Asset<Tolvane::ACurves>& curves, float time, float locationFactor,
                          float rotationFactor) {
  if (!curves) {
    SetTargets(kZero, kZero);
    // The output is zero from now on, while the springs stand still at their last values until
    // SetSprings turns them on again.
    sprung = false;
    return;
  }
  SetTargets(EvaluateCurves(curves->locationCurves, time) * locationFactor,
             EvaluateCurves(curves->rotationCurves, time) * rotationFactor);
  SetSprings(curves->locationSpring, curves->rotationSpring);
}

void SprungMotion::FollowScaled(const Asset<Tolvane::ACurves>& curves, float time, float factor) {
  // The null checks are needed here because the multipliers are read before Follow can test the
  // curves.
  Follow(curves, time, curves ? curves->locationMultiplier * factor : 0,
         curves ? curves->rotationMultiplier * factor : 0);
}

void MotionApplier::AfterMovement() {
  SceneObject& thisTransform = Object();
  const bool adds = applyMode == ApplyMode::Add;
  Vec3 location = adds ? thisTransform.LocalPosition() : kZero;
  Vec3 angles = adds ? thisTransform.LocalAngles() : kZero;
  for (Motion& motion : Alive(motions)) {
    motion.Tick();
    location += motion.GetLocation() * motion.alpha;
    angles += motion.GetEulerAngles() * motion.alpha;
  }
  thisTransform.SetLocalPose(location, Euler(angles));
}

}  // namespace game
