#pragma once

#include "content/catalogue/kind.h"

namespace content {

struct Gameplay;

// The sandbox's spaceship and turret.
Kinds ShipKinds();

// Registers what they load by path, and all that vehicle combat needs.
void InstallShips();

// Adds the controls of both to "MainGameplay", and the pools for their shots. Call it after AddSandbox.
void AddShipControls(Gameplay& gameplay);

}  // namespace content
