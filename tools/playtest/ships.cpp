/*
 * Puts two kinds of craft, which keep their health and pilot in different ways, into one JSON
 * shape. Callers work out health, destruction and pilot themselves and hand them to Describe,
 * which adds name, position and speed. OwnShipState reaches its vehicle through the player's agent
 * and extends the same shape with a label and modules.
 */
#include "combat/damage/damageable.h"
#include "combat/modules/module_mount.h"
#include "combat/vehicles/game_agent.h"
#include "combat/vehicles/game_agent_manager.h"
#include "combat/vehicles/vehicle.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "playtest/state.h"
#include "sandbox/vehicles/start_ship_vehicle.h"

namespace playtest {
namespace {

using namespace game::Ulvard::Terrolan;

Json Describe(const Component& ship, float health, bool destroyed, std::string_view pilot) {
  // The Body is optional here: a craft without one reports a speed of 0.
  const Ref<Body> body = ship.Get<Body>();
  return {{"name", ship.Object().name},
          {"position", ToJson(ship.Position())},
          {"speed", body ? Length(body->Velocity()) : 0},
          {"health", health},
          {"destroyed", destroyed},
          {"pilot", pilot}};
}

}  // namespace

// The sandbox's spaceships, then the combat vehicles. A destroyed one stays listed although it is switched off.
Json ShipsState() {
  Json ships = Json::array();
  for (const auto& ship : Alive(FindAll<game::StartShip_Vehicle>())) {
    // These ships have their destruction derived from health, at 0 or below, and an active
    // component is what counts as the player flying.
    ships.push_back(Describe(ship, ship._health, ship._health <= 0, ship.Active() ? "player" : "none"));
  }
  for (const Vehicle& vehicle : Alive(FindAll<Vehicle>(Search::WithInactive))) {
    // The search has to include inactive vehicles to find destroyed ones; this drops those that
    // are merely switched off.
    if (!vehicle.Object().IsActive() && !vehicle.Destroyed()) continue;
    const Ref<Damageable> hull = vehicle.Get<Damageable>();
    const Ref<GameAgent> pilot = vehicle.Pilot();
    // A vehicle without a Damageable shows health 0 yet may have `destroyed` false, so the two
    // must be read separately.
    ships.push_back(Describe(vehicle, hull ? hull->CurrentHealth() : 0, vehicle.Destroyed(),
                             !pilot            ? "none"
                             : pilot->isPlayer ? "player"
                                               : "ai"));
  }
  return ships;
}

// Whatever combat vehicle the player is in; null outside one.
Json OwnShipState() {
  const Ref<GameAgent> player = FindFirstPlayer();
  const Ref<Vehicle> vehicle = player ? player->Vehicle() : nullptr;
  if (!vehicle) return nullptr;
  const Ref<Damageable> hull = vehicle->Get<Damageable>();
  Json ship = Describe(*vehicle, hull ? hull->CurrentHealth() : 0, vehicle->Destroyed(), "player");
  ship["label"] = vehicle->label;
  ship["modules"] = Json::array();
  // An empty mount adds "" instead of being left out, so the list keeps one entry for each mount
  // visited.
  for (const ModuleMount& mount : Alive(vehicle->ModuleMounts()))
    ship["modules"].push_back(mount.MountedModule() ? mount.MountedModule()->label : "");
  return ship;
}

}  // namespace playtest
