#pragma once

#include "app/game.h"

namespace game {

struct SpringSettings {
  float damping = 16;
  float stiffness = 169;
  float mass = 1;
  float speed = 1;  // of its clock

  static constexpr SpringSettings Default() { return {}; }
};

// Shifts where a spring is heading for a number of frames.
struct HeldForce {
  Vec3 force{};
  int frames = 0;
};

namespace Tolvane {

// A damped spring that pulls a vector towards an end value, on scaled time.
class Spring {
 public:
  // Moves on by this frame, and gives the new value.
  Vec3 Evaluate();
  Vec3 Evaluate(SpringSettings newSettings);

  void UpdateEndValue(Vec3 value) { end = value; }
  void UpdateEndValue(Vec3 value, Vec3 velocity);
  void Adjust(SpringSettings newSettings) { settings = newSettings; }
  void SetHeldForce(HeldForce force) { heldForce = force; }
  void Reset();

 private:
  static constexpr float stepSize = 1.f / 61;  // seconds

  void Integrate(float seconds);

  SpringSettings settings = SpringSettings::Default();
  Vec3 initialVelocity, start, end;
  Vec3 currentValue, currentVelocity, currentAcceleration;
  bool isFirstEvaluate = true;
  int hFrames = 0;  // for which the held force has acted
  HeldForce heldForce;
};

}  // namespace Tolvane

}  // namespace game
