#pragma once

#include "engine/physics/simulation/registry.h"
#include "engine/physics/wheels/wheel_state.h"

namespace engine::physics {

// Takes the wheels through a step.
class WheelSet {
 public:
  explicit WheelSet(Registry& registry) : registry(registry) {}

  void Add(WheelState& wheel) { wheels.push_back(&wheel); }
  void Remove(WheelState& wheel) { std::erase(wheels, &wheel); }

  // Casts one ray a wheel, and wakes a vehicle that is driven or whose ground has changed.
  void FeelGround();
  // Once forces have become velocity, and ahead of the solver.
  void Drive(btScalar seconds, btScalar gravity);

 private:
  void FeelGround(WheelState& wheel);

  Registry& registry;
  std::vector<WheelState*> wheels;
  std::vector<WheelState*> mounted;  // those on a body, each body's together
};

}  // namespace engine::physics
