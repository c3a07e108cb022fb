#pragma once

#include "content/catalogue/kind.h"

namespace content {

// The monsters, the allies and the enemies.
Kinds ActorKinds();

// What a scene that has actors in it needs once: their registry and the get-up poses.
void AddActorServices(SceneObject& parent);

// Registers the fliers' explosion, and says which layers the actors' colliders meet.
void InstallActors();

}  // namespace content
