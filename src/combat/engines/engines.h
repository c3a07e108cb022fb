#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// The controls of something that flies, in its own axes: steering is pitch, yaw and roll; movement is right, up and
// forward; a boost counts above one half. Players, AI pilots and cut scenes all write these.
class Engines : public Component {
 public:
  bool controlsDisabled = false;  // every input is then ignored
  bool activateEnginesAtStart = true;

  bool EnginesActivated() const { return enginesActivated; }
  // Switching off also centres the steering and the movement.
  virtual void SetEngineActivation(bool activated);

  Vec3 SteeringInputs() const { return steeringInputs; }
  Vec3 MovementInputs() const { return movementInputs; }
  Vec3 BoostInputs() const { return boostInputs; }
  virtual void SetSteeringInputs(Vec3 inputs);
  virtual void IncrementSteeringInputs(Vec3 change) { SetSteeringInputs(steeringInputs + change); }
  virtual void SetMovementInputs(Vec3 inputs);
  virtual void IncrementMovementInputs(Vec3 change) { SetMovementInputs(movementInputs + change); }
  virtual void SetBoostInputs(Vec3 inputs);
  // Even while the controls are disabled.
  virtual void ClearAllInputs() { steeringInputs = movementInputs = boostInputs = kZero; }

  Vec3 MinMovementInputs() const { return minMovementInputs; }
  Vec3 MaxMovementInputs() const { return maxMovementInputs; }
  void SetMovementInputLimits(Vec3 min, Vec3 max);

  virtual Vec3 GetDefaultMaxSpeedByAxis(bool /*withBoost*/) const { return kZero; }
  virtual Vec3 GetCurrentMaxSpeedByAxis(bool /*withBoost*/) const { return kZero; }

 protected:
  void WhenStarted() override;

  Vec3 steeringInputs, movementInputs, boostInputs;

 private:
  bool enginesActivated = false;
  Vec3 minMovementInputs{-1, -1, -0.1f};
  Vec3 maxMovementInputs = kOne;
};

}  // namespace game::Ulvard::Terrolan
