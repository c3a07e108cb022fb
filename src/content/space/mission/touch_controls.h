#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class CarrierLaunch;
class GameAgent;
class VehicleCamera;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// The mission's on-screen controls, for a phone. They show during play, and change with the player's vehicle.
void AddTouchControls(Scene& scene, GameAgent& player, VehicleCamera& camera, CarrierLaunch& catapult);

}  // namespace content::space
