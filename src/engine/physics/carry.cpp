/*
 * Forwards the shift to the current simulation, which does the carrying.
 */
#include "engine/physics/carry.h"

#include "engine/physics/simulation/simulation.h"

namespace engine::physics {

void Carry(SceneObject& object, Vec3 offset) { Simulation::Current().Carry(object, offset); }

}  // namespace engine::physics
