#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class GameAgent;
class VehicleEnterExitManager;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// The axes that only the mission reads.
void DefineFlightAxes();

// The player's agent, with the controls of every kind of vehicle under it. Of the scripts for the mouse and the one for
// touch, only those that suit the platform run.
GameAgent& AddPlayerAgent(Scene& scene);

// The player on foot, switched off until they step out of a ship.
VehicleEnterExitManager& AddPilotOnFoot(Scene& scene);

}  // namespace content::space
