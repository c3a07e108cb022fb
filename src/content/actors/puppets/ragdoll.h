#pragma once

#include "content/actors/puppets/puppet.h"

namespace content::actors {

// One object for each bone, in the same order, under `root`.
Refs<SceneObject> AddSkeleton(SceneObject& root, const Puppet& puppet);

// Gives the larger bones bodies, colliders and joints, and the root what it needs to go limp and get up.
void AddRagdoll(SceneObject& root, const Puppet& puppet, const Refs<SceneObject>& skeleton);

}  // namespace content::actors
