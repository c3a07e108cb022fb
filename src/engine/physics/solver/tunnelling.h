#pragma once

#include "engine/physics/simulation/registry.h"

// Two defences against bodies that cover more than their own size in a step.
namespace engine::physics {

// For a continuous body, ahead of the solver: brings it up to the first thing in its way, so that they meet in this
// very step.
void CloseInOnTarget(BodyState& body, btScalar seconds, Registry& registry);

// For every body, after the solver: cuts its move short if its middle would pass into something that stands still.
btTransform StoppedByScenery(const BodyState& body, btTransform destination, const Registry& registry);

}  // namespace engine::physics
