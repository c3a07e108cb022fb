#pragma once

#include "player/motion/motion_data.h"

namespace game {

class MotionApplier;

// One layer of the procedural movement of the camera or the weapon.
class Motion : public Component {
 public:
  float alpha = 1;
  Ref<MotionApplier> motionApplier;  // the one on its own object, unless set

  // The applier calls each of these once a frame, in this order.
  virtual void Tick() = 0;
  virtual Vec3 GetLocation() = 0;
  virtual Vec3 GetEulerAngles() = 0;

 protected:
  void WhenCreated() override;
};

// A motion that names targets, and follows them through two springs. It gives zero while it has no springs.
class SprungMotion : public Motion {
 public:
  Vec3 GetLocation() override { return sprung ? springLocation.Evaluate() : kZero; }
  Vec3 GetEulerAngles() override { return sprung ? springRotation.Evaluate() : kZero; }

 protected:
  void SetTargets(Vec3 location, Vec3 rotation);
  void SetSprings(SpringSettings location, SpringSettings rotation);
  // Heads for the curves' values at that time, with their springs; without curves it gives zero.
  void Follow(const Asset<Tolvane::ACurves>& curves, float time, float locationFactor = 1, float rotationFactor = 1);
  // The same, with the curves' own multipliers.
  void FollowScaled(const Asset<Tolvane::ACurves>& curves, float time, float factor = 1);

 private:
  Tolvane::Spring springLocation, springRotation;
  bool sprung = false;
};

enum class ApplyMode { Override, Add };

// Sums its motions into its object's local pose. Adding drifts unless an animator resets that pose on every frame.
class MotionApplier : public Component {
 public:
  ApplyMode applyMode = ApplyMode::Override;

  void Subscribe(Motion& motion) { motions.push_back(motion); }

 protected:
  void AfterMovement() override;

 private:
  Refs<Motion> motions;
};

}  // namespace game
