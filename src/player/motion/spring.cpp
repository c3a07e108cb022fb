/*
 * Moves a damped spring towards its end value, cutting long frames into short steps to keep the
 * integration steady. Each Evaluate advances the spring, and a new target or new settings bend its
 * path without a jump in the current value.
 */
#include "player/motion/spring.h"

namespace game::Tolvane {

namespace {

constexpr float kShortestFrame = 0.001f;  // seconds; a shorter one changes nothing
constexpr float kShortestStep = 0.0001f;

}  // namespace

Vec3 Spring::Evaluate(SpringSettings newSettings) {
  Adjust(newSettings);
  return Evaluate();
}

Vec3 Spring::Evaluate() {
  if (heldForce.frames > 0 && ++hFrames >= heldForce.frames) {
    hFrames = 0;
    heldForce = {};
  }
  if (std::exchange(isFirstEvaluate, false)) Reset();

  const float total = clocks::Delta() * settings.speed;
  if (total <= kShortestFrame) return currentValue;
  const float step = total > stepSize ? stepSize : std::max(total - kShortestFrame, kShortestStep);
  // The last step takes the remainder. A total of 0.04 s gives two steps of 1/61 s and one of
  // about 0.007 s; a total of 0.01 s gives 0.009 s and then 0.001 s.
  const int wholeSteps = TruncateToInt(std::ceil(total / step)) - 1;
  for (int i = 0; i < wholeSteps; ++i) Integrate(step);
  Integrate(total - step * static_cast<float>(wholeSteps));
  return currentValue;
}

// Velocity Verlet.
void Spring::Integrate(float seconds) {
  currentValue += currentVelocity * seconds + currentAcceleration * (Square(seconds) / 2);
  const Vec3 pull = -settings.stiffness * (currentValue - (end + heldForce.force));
  const Vec3 acceleration = Ratio(pull - settings.damping * currentVelocity, Vec3(settings.mass));
  // Averages the old and new accelerations, so the old one must not be overwritten before this.
  currentVelocity += (currentAcceleration + acceleration) * (seconds / 2);
  currentAcceleration = acceleration;
}

void Spring::UpdateEndValue(Vec3 value, Vec3 velocity) {
  end = value;
  currentVelocity = velocity;
}

void Spring::Reset() {
  currentValue = start;
  currentVelocity = initialVelocity;
  currentAcceleration = kZero;
}

}  // namespace game::Tolvane
