#pragma once

#include "content/catalogue/kind.h"

namespace content {

// The driving settings, and the layers that trailers need.
void InstallCars();

// The kinds from CarDrag to AirBoard: parked, and ready for the player to get in.
Kinds CarKinds();
SceneObject& CarTemplate(GameObjectType type);
// It couples to CarTruck.
SceneObject& TrailerTemplate();

}  // namespace content
