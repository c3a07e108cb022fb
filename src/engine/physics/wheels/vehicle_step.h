#pragma once

#include <span>

#include "engine/physics/wheels/wheel_state.h"

namespace engine::physics {

// Works the springs and tyres of one body through a step, in sub-steps, and leaves the result in its velocity.
void StepVehicle(BodyState& body, std::span<WheelState* const> wheels, btScalar seconds, btScalar gravity);

}  // namespace engine::physics
