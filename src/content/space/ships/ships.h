#pragma once

#include "combat/vehicles/vehicle.h"
#include "content/space/space.h"

namespace content::space {

// The ships that the player may choose from, unarmed until a loadout arms them. Stored choices are indexes into it, so
// add only at its end.
Refs<Vehicle> ShipCatalogue();

// Recipes for the other ships of the mission, each with its own modules.
namespace ships {

// For the player to find.
void BuildSpareFighter(SceneObject& ship);
void BuildCarrier(SceneObject& ship);

// For AI pilots.
void BuildEscort(SceneObject& ship);
void BuildFreighter(SceneObject& ship);
void BuildJackal(SceneObject& ship);
void BuildBrute(SceneObject& ship);
void BuildDreadmaw(SceneObject& ship);

}  // namespace ships

}  // namespace content::space
