#pragma once

#include "content/kit/content.h"

namespace content {

// The puff and hiss of a fire that has been put out. It is an inactive child, and plays when it is activated.
SceneObject& AddDousingSteam(SceneObject& fire, float size);

// The inactive fire of a thing that fills this box: steam as the first child, then flames, smoke and a crackle.
SceneObject& AddBlaze(SceneObject& thing, Bounds extent);

// Leaves a cloud of ash and embers where a thing that fills this box has burnt down.
void ScatterAshes(const SceneObject& thing, Bounds extent);

// What the flame thrower and the water gun leave on the ground. Both look along the ground's normal.
SceneObject& FirePatch();
SceneObject& WaterPuddle();

}  // namespace content
