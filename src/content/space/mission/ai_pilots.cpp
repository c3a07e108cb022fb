/*
 * Builds AI pilots from behaviours that a selector holds in order of priority. AddPilot puts
 * obstacle avoidance first, each kind of pilot then adds combat or a voyage, and patrol comes last
 * where there is a route. The attack and evade behaviours are left out of the selector, because
 * the combat behaviour calls on them itself. A timer on each fighting pilot reviews its target,
 * working through whatever ship it is in at that moment.
 */
#include "content/space/mission/ai_pilots.h"

#include "combat/ai/dogfight_behaviours.h"
#include "combat/ai/obstacle_avoidance.h"
#include "combat/ai/travel_behaviours.h"
#include "combat/origin/floating_origin_object.h"
#include "combat/targeting/target_selector.h"
#include "combat/tracking/tracker.h"
#include "combat/utilities/timer.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/weapons/weapons.h"
#include "content/space/modules/ship_kit.h"
#include "engine/scene/scenes.h"

namespace content::space {
namespace {

// Greatest rotation about x, y and z in degrees: 360 leaves the heading free, and the 0 keeps a
// stately ship from banking.
constexpr Vec3 kFighterAngles{70, 360, 55};
constexpr Vec3 kStatelyAngles{12, 360, 0};

// Gains are inputs for each degree and each metre.
ShipPIDController FighterGains() {
  // The order is proportional, integral, derivative. A heading 10 degrees off asks for 0.6 of turn
  // from the first term, and a gap of 50 m for 0.8 of thrust.
  constexpr PIDController kTurn{0.06f, 0, 0.008f}, kRoll{0.02f, 0, 0.004f}, kThrust{0.016f, 0.00008f, 0};
  return {{kTurn, kTurn, kRoll}, {kThrust, kThrust, kThrust}};
}

struct Pilot {
  GameAgent& agent;
  BehaviourSelector& selector;
  Vec3 maxRotationAngles;

  // A behaviour for another to call on.
  template <class Behaviour>
  Behaviour& Learn() const {
    auto& behaviour = agent.Object().Add<Behaviour>();
    // Capital ships and haulers get these gains too; what sets them apart here is the angle limit.
    behaviour.shipPIDController = FighterGains();
    behaviour.maxRotationAngles = maxRotationAngles;
    return behaviour;
  }

  // A behaviour for when none of the earlier ones acts.
  template <class Behaviour>
  Behaviour& Otherwise() const {
    auto& behaviour = Learn<Behaviour>();
    // The order of these calls is the order of priority.
    selector.behaviours.push_back(behaviour);
    return behaviour;
  }
};

// `clearance` is the radius of the ship, with a margin.
Pilot AddPilot(SceneObject& parent, std::string label, Asset<Team> team, Vec3 maxRotationAngles, float clearance) {
  SceneObject& object = parent.AddChild(label + " Pilot");
  const Pilot pilot{object.Add<GameAgent>(), object.Add<BehaviourSelector>(), maxRotationAngles};
  // Moved only now, since the object's name above is made from it.
  pilot.agent.label = std::move(label);
  pilot.agent.isPlayer = false;
  pilot.agent.team = std::move(team);

  auto& avoidance = pilot.Otherwise<ObstacleAvoidanceBehaviour>();
  // For a fighter's clearance of 14, the spheres have radii of 14 and 7, and risk by distance
  // falls from full at 14 m to none at 42 m.
  avoidance.obstacleSphereCasts = {{clearance}, {clearance / 2}};
  avoidance.obstacleMask = kSolidLayers;
  avoidance.fullRiskProximity = clearance;
  avoidance.zeroRiskProximity = clearance * 3;
  avoidance.zeroRiskTimeToImpact = 2.5f;
  avoidance.fullRiskTimeToImpact = 0.6f;
  avoidance.obstacleMemoryTime = 1.5f;
  return pilot;
}

// Whether this ship's tracker holds the player's ship, which it then selects.
bool SelectPlayer(const Vehicle& own) {
  const Ref<GameAgent> player = FindFirstPlayer();
  if (!player || !player->Vehicle()) return false;
  const Ref<Trackable> ship = player->Vehicle()->Get<Trackable>();
  const Ref<Tracker> tracker = own.Get<Tracker>();
  TargetSelector& selector = *own.Get<Weapons>()->weaponsTargetSelector;
  // Being the player's ship is not enough: the tracker must hold it and the selector must accept
  // it, or the caller falls back to the nearest target.
  if (!ship || !tracker || !Contains(tracker->Targets(), ship) || !selector.IsSelectable(*ship)) return false;
  selector.Select(ship);
  return true;
}

// Left alone, a ship keeps its first target however far that flees. A hunter looks more often, and goes for the
// player whenever it can see them.
void ReviewTargetsNowAndThen(GameAgent& agent, Hunting hunting) {
  const bool hunts = hunting == Hunting::Player;
  auto& review = agent.Object().Add<Timer>();
  review.startTimerOnEnable = review.randomizedDuration = true;
  review.minRandomDuration = hunts ? 2 : 6;
  review.maxRandomDuration = hunts ? 4 : 12;
  review.onTimerFinished.Listen(agent, [&agent, &review, hunts] {
    if (agent.Vehicle() && !agent.IsDead()) {
      const Vehicle& own = *agent.Vehicle();
      if (!hunts || !SelectPlayer(own)) own.Get<Weapons>()->weaponsTargetSelector->SelectNearest();
    }
    // Outside the check, so that the reviews go on through a time without a ship; the timer needs
    // a new start after each finish.
    review.StartTimer();
  });
}

Pilot AddDogfighter(SceneObject& parent, std::string label, Asset<Team> team, Hunting hunting) {
  const Pilot pilot = AddPilot(parent, std::move(label), std::move(team), kFighterAngles, 14);
  auto& attack = pilot.Learn<SpaceshipAttackBehaviour>();
  attack.maxFiringAngle = 12;
  // A head-on pass is over in a second or two.
  attack.minPrimaryFiringPause = 0.15f;
  attack.maxPrimaryFiringPause = 0.6f;
  attack.minMaxSecondaryFiringInterval = {14, 25};
  auto& evade = pilot.Learn<SpaceshipEvadeBehaviour>();
  evade.weaveSpeed = 0.35f;
  evade.weaveRadius = 1.2f;

  auto& combat = pilot.Otherwise<SpaceshipCombatBehaviour>();
  combat.attackBehaviour = attack;
  combat.evadeBehaviour = evade;
  combat.minEngageDistance = 60;
  combat.minAttackTime = 8;
  combat.maxAttackTime = 14;
  combat.minEvadeTime = 3;
  combat.maxEvadeTime = 6;
  if (hunting == Hunting::Player) {
    // It breaks off only for a moment, and wherever the chase has led it.
    combat.minEvadeTime = 1.5f;
    combat.maxEvadeTime = 3;
    evade.returnToCenterFactor = 0;
  }
  ReviewTargetsNowAndThen(pilot.agent, hunting);
  return pilot;
}

GameAgent& OtherwisePatrol(const Pilot& pilot, PatrolRoute& route) {
  // Callers add it last, since anything after it would act only when the patrol does not.
  auto& patrol = pilot.Otherwise<SpaceshipPatrolBehaviour>();
  patrol.SetPatrolRoute(route);
  patrol.maxPatrolTargetArrivalDistance = 120;
  patrol.throttle = 0.6f;
  patrol.minThrottleWhileTurning = 0.35f;
  return pilot.agent;
}

}  // namespace

GameAgent& AddFighterPilot(SceneObject& parent, std::string label, Asset<Team> team, PatrolRoute& route,
                           Hunting hunting) {
  return OtherwisePatrol(AddDogfighter(parent, std::move(label), std::move(team), hunting), route);
}

GameAgent& AddWingman(SceneObject& parent, std::string label, Vec3 offset, PatrolRoute& route) {
  const Pilot pilot = AddDogfighter(parent, std::move(label), teams::Fleet(), Hunting::Nearest);
  // Sits between combat and patrol. Its target is left unset here, and whoever adds the wingman
  // has to supply a leader.
  auto& formation = pilot.Otherwise<SpaceshipFormationBehaviour>();
  formation.formationOffset = offset;
  formation.turnTowardDistance = 120;
  return OtherwisePatrol(pilot, route);
}

GameAgent& AddCaptain(SceneObject& parent, std::string label, Asset<Team> team, PatrolRoute& route) {
  const Pilot pilot = AddPilot(parent, std::move(label), std::move(team), kStatelyAngles, 40);
  auto& combat = pilot.Otherwise<CapitalShipCombatBehaviour>();
  combat.minMaxEngageDistance = {100, 700};
  combat.broadsideDistanceToTarget = 280;
  ReviewTargetsNowAndThen(pilot.agent, Hunting::Nearest);
  return OtherwisePatrol(pilot, route);
}

GameAgent& AddHauler(SceneObject& parent, std::string label, Vec3 destination) {
  const Pilot pilot = AddPilot(parent, std::move(label), teams::Fleet(), kStatelyAngles, 25);
  auto& voyage = pilot.Otherwise<SpaceshipMoveToPositionBehaviour>();
  voyage.targetPosition = destination;
  // The target is a plain position, so this listener has to move it when the origin shifts.
  // `parent` must already hang under a root with a FloatingOriginObject.
  parent.Root().Get<FloatingOriginObject>()->Shifted.Listen(
      voyage, [&voyage](Vec3 offset) { voyage.targetPosition += offset; });
  return pilot.agent;
}

PatrolRoute& AddRoute(Scene& scene, std::string name, Vec3 center, float radius) {
  constexpr int kWaypoints = 6;
  SceneObject& object = scene.Add(std::move(name), center);
  // The waypoints are children of this object and so shift with it.
  object.Add<FloatingOriginObject>();
  auto& route = object.Add<PatrolRoute>();
  for (int index = 0; index < kWaypoints; ++index) {
    // Six headings, 60 degrees apart, tilt by 5 degrees up and down in turn: at a radius of 500
    // the points lie about 44 m above and below the centre. An even count keeps the last point and
    // the first on opposite sides.
    const Quat bearing = Euler(index % 2 ? 5 : -5, 360.f * static_cast<float>(index) / kWaypoints, 0);
    route.waypoints.push_back(object.AddChild("Waypoint", bearing * kForward * radius));
  }
  return route;
}

}  // namespace content::space
