#pragma once

#include "content/kit/model.h"
#include "player/motion/character_kinematics.h"

namespace content {

// A mesh that only the weapon's camera draws.
MeshRenderer& AddViewModel(SceneObject& object, Asset<Mesh> mesh, Asset<Material> material = nullptr);

// Two arms under `view` that reach for two fists under `holder`. Gives the knife in the left hand.
SceneObject& AddArms(SceneObject& view, SceneObject& holder, CharacterKinematics& kinematics);

Asset<Mesh> GrenadeMesh();

}  // namespace content
