/*
 * Stores the control inputs, holding each within its range as it is set.
 */
#include "combat/engines/engines.h"

namespace game::Ulvard::Terrolan {

void Engines::WhenStarted() {
  if (activateEnginesAtStart) SetEngineActivation(true);
}

void Engines::SetEngineActivation(bool activated) {
  enginesActivated = activated;
  // Written directly, so it works even with the controls disabled. The boost stays as it was.
  if (!activated) steeringInputs = movementInputs = kZero;
}

void Engines::SetSteeringInputs(Vec3 inputs) {
  if (!controlsDisabled) steeringInputs = glm::clamp(inputs, -kOne, kOne);
}

void Engines::SetMovementInputs(Vec3 inputs) {
  // With the default limits, a full reverse input of -1 becomes -0.1.
  if (!controlsDisabled) movementInputs = glm::clamp(inputs, minMovementInputs, maxMovementInputs);
}

void Engines::SetBoostInputs(Vec3 inputs) {
  if (!controlsDisabled) boostInputs = glm::clamp(inputs, -kOne, kOne);
}

void Engines::SetMovementInputLimits(Vec3 min, Vec3 max) {
  minMovementInputs = min;
  maxMovementInputs = max;
}

}  // namespace game::Ulvard::Terrolan
