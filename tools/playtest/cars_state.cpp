#include "driving/ai/base_ai_control.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/body.h"
#include "engine/scene/find.h"
#include "playtest/state.h"

namespace playtest {
namespace {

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
  return cars;
}

}  // namespace playtest
