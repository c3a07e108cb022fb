#pragma once

#include "engine/scene/scene_object.h"

namespace engine::physics {

// Moves an object and all under it as if they had always been there: unlike a teleport, whatever is interpolated goes
// on smoothly. For shifting the world's origin.
void Carry(SceneObject& object, Vec3 offset);

}  // namespace engine::physics
