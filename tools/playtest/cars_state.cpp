/*
 * Gathers cars and tanks into one JSON array, cars first. Both loops write the same keys, so a
 * reader can treat the entries alike; a key added to one loop belongs in the other too.
 */
#include "driving/ai/base_ai_control.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "playtest/state.h"
#include "sandbox/tanks/yard/vehicle_controller.h"

namespace playtest {
namespace {

// An AI control wins over the rest. Otherwise playerIn alone is enough for "player", while a
// control without playerIn counts only if it is not blocked.
const char* DriverOf(const game::CarController& car) {
  if (car.CarControl.As<game::BaseAIControl>()) return "ai";
  return car.playerIn || (car.CarControl && !car.BlockControl) ? "player" : "none";
}

}  // namespace

Json CarsState() {
  Json cars = Json::array();
  for (const game::CarController& car : Alive(FindAll<game::CarController>())) {
    cars.push_back({{"name", car.Object().name},
                    {"position", ToJson(car.Position())},
                    {"speed", Length(car.RB->Velocity())},
                    {"gear", car.CurrentGear()},
                    {"rpm", car.EngineRPM},
                    {"burning", car.burned},
                    {"driver", DriverOf(car)}});
  }
  // Gear, rpm and burning are constants here, so they say nothing about the state of a tank.
  for (const game::VehicleController& tank : Alive(FindAll<game::VehicleController>())) {
    cars.push_back({{"name", tank.Object().name},
                    {"position", ToJson(tank.Position())},
                    {"speed", Length(tank.Get<Body>()->Velocity())},
                    {"gear", game::CarController::kNeutral},
                    {"rpm", 0},
                    {"burning", false},
                    {"driver", tank.controlVehicle ? "player" : "none"}});
  }
  return cars;
}

}  // namespace playtest
