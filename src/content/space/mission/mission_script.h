#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class CarrierLaunch;
class GameAgent;
class Trackable;
class WavesController;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

struct MissionCast {
  GameAgent& player;
  CarrierLaunch& catapult;
  Trackable& beacon;
  WavesController& waves;
};

// The course of the mission: launch, reach the beacon, beat each wave, and win; or be shot down.
void ScriptMission(Scene& scene, const MissionCast& cast);

}  // namespace content::space
