#pragma once

#include "content/space/space.h"

namespace content::space {

// The template of a hologram of the first model on or under `original`, and empty if it has none.
Ref<SceneObject> HologramOf(const SceneObject& original, const std::string& name);

}  // namespace content::space
