#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

// Tween stages that move a scene object from wherever it is when the stage begins.
namespace engine {

Tween::Stage ScaleTo(SceneObject& object, Vec3 localScale, float duration, Ease ease = Ease::OutQuad);
// Goes to a local position in `jumps` hops of that height.
Tween::Stage JumpTo(SceneObject& object, Vec3 localPosition, float height, int jumps, float duration);

}  // namespace engine
