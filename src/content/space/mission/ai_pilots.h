#pragma once

#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class GameAgent;
class PatrolRoute;
struct Team;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// AI pilots, each on a new child of `parent`. All of them steer round obstacles before anything else.

// Which of the ships that it sees a fighter goes for.
enum class Hunting { Nearest, Player };

// Fights whatever it sees, and otherwise flies the route.
GameAgent& AddFighterPilot(SceneObject& parent, std::string label, Asset<Team> team, PatrolRoute& route,
                           Hunting hunting = Hunting::Nearest);
// Fights, and otherwise keeps that offset from the leader of its SpaceshipFormationBehaviour; without one it patrols.
GameAgent& AddWingman(SceneObject& parent, std::string label, Vec3 offset, PatrolRoute& route);
// Circles its target broadside on.
GameAgent& AddCaptain(SceneObject& parent, std::string label, Asset<Team> team, PatrolRoute& route);
// Only goes to a place in the unshifted scene.
GameAgent& AddHauler(SceneObject& parent, std::string label, Vec3 destination);

// A wavy ring of waypoints.
PatrolRoute& AddRoute(Scene& scene, std::string name, Vec3 center, float radius);

}  // namespace content::space
