/*
 * Times a battle of 60 AI ships, thirty a side. BuildBattle lays out the asteroids and the patrol
 * route before the ships, since each pilot is handed the route along with its ship. Ten simulated
 * seconds pass before the twenty that count.
 */
#include "benchmarks/budget.h"
#include "combat/damage/damageable.h"
#include "combat/vehicles/game_agent.h"
#include "content/space/mission/ai_pilots.h"
#include "content/space/mission/heavens.h"
#include "content/space/modules/ship_kit.h"
#include "content/space/ships/ships.h"
#include "engine/scene/scenes.h"

namespace content::space {
namespace {

// Two lines of fighters among the mission's asteroids. Nobody can be hurt, so that the battle stays its size.
void BuildBattle(Scene& scene) {
  constexpr int kFighters = 60;
  AddCombatManagers(scene, false);
  AddAsteroidField(scene, kZero, {});
  PatrolRoute& route = AddRoute(scene, "Route", kZero, 500);
  for (int index = 0; index < kFighters; ++index) {
    const bool raids = index % 2;
    // Neighbours in x are 15 apart and belong to opposite sides, whose lines start 600 apart.
    // Index 7, for one, raids and starts at (-345, 40, 300).
    SceneObject& ship = scene.Add("Fighter", {15 * (index - kFighters / 2), 20 * (index % 5), raids ? 300 : -300});
    (raids ? ships::BuildJackal : ships::BuildEscort)(ship);
    ship.Get<Damageable>()->isDamageable = false;
    AddFighterPilot(ship, "Pilot", raids ? teams::Raiders() : teams::Fleet(), route).startingVehicle =
        ship.Get<Vehicle>();
  }
}

BUDGET("Dogfight/60", state) {
  World world;
  InstallCombat();
  scenes::Register("Battle", BuildBattle);
  scenes::Load("Battle");
  budget::TimeFrames(world, 600);
  budget::Report(state, "a battle of 60 AI fighters, a frame", budget::TimeFrames(world, 1200).mean, 1);
}

}  // namespace

}  // namespace content::space
