#pragma once

#include "combat/vehicles/vehicle.h"
#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class GimbalControls;
}

namespace content::space {

// The class of the deck gun, for the inputs and the camera that serve it.
Asset<VehicleClass> DeckGunClass();
// A gun that a pilot can man, standing on `parent`. It is a Vehicle with a TargetingGimbal, whose vertical pivot
// "Deck Gun Head" carries the guns on trigger 0 and is the place for a camera's anchor.
Vehicle& AddDeckGun(SceneObject& parent, Vec3 position, float heading = 0);
// What turns it and changes its barrels: call this on a child of the player's agent.
GimbalControls& AddDeckGunControls(SceneObject& input);

}  // namespace content::space
