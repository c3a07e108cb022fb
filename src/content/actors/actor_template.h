#pragma once

#include "content/actors/actor_design.h"

namespace content::actors {

// The design must outlive the program's worlds: its mesh, clips and sounds are made once, when it is first built.
void BuildActor(SceneObject& root, const ActorDesign& design);

}  // namespace content::actors
