/*
 * Passes the player's yaw, strafing, throttle and boost to the engines, and fills in pitch and
 * bank from a PID controller that levels the ship.
 */
#include "combat/flight/capital_ship_controls.h"

#include "app/extensions.h"
#include "combat/ai/maneuvring.h"
#include "combat/engines/vehicle_engines_3d.h"

namespace game::Ulvard::Terrolan {

bool PlayerCapitalShipFlightControls::Initialize(Vehicle& vehicle) {
  return VehicleInput::Initialize(vehicle) && Require(vehicle, engines);
}

void PlayerCapitalShipFlightControls::InputUpdate() {
  // The engines hold the only copy of the throttle, already clamped. At the default sensitivity it
  // takes two seconds to go from 0 to full.
  const float throttle =
      engines->MovementInputs().z + PushOf(throttleUpInput, throttleDownInput) * throttleSensitivity * clocks::Delta();
  engines->SetMovementInputs({strafeHorizontalInput.FloatValue(), strafeVerticalInput.FloatValue(), throttle});
  // Boost is asked for on the press alone, so one that ran out of resources stays off until the
  // next press.
  if (boostInput.Down()) {
    engines->SetBoostInputs(kForward);
  } else if (!boostInput.Pressed()) {  // it may have been let go during a pause
    engines->SetBoostInputs(kZero);
  }
  const Vec3 levelling = LevellingInputs();
  engines->SetSteeringInputs({levelling.x, -yawInput.FloatValue(), levelling.z});
}

Vec3 PlayerCapitalShipFlightControls::LevellingInputs() {
  constexpr Vec3 kNoPitchOrBank{0, 360, 0};
  const SceneObject& ship = engines->Object();
  // A point ahead at the ship's own height leaves only pitch and bank to correct.
  const Vec3 ahead = ship.Position() + Normalized(VectorExtentions::ZeroHeight(ship.Forward()));
  // The answer is left in the PID controller, so this must come before its values are read.
  Maneuvring::TurnToward(ship, ahead, kNoPitchOrBank, shipPIDController.steeringPIDController);
  return shipPIDController.GetSteeringControlValues();
}

void PlayerCapitalShipFlightControls::ListBindings(std::vector<ListedBinding>& bindings) const {
  bindings.insert(bindings.end(), {yawInput.Listed(), throttleUpInput.Listed(), throttleDownInput.Listed(),
                                   strafeVerticalInput.Listed(), strafeHorizontalInput.Listed(), boostInput.Listed()});
}

}  // namespace game::Ulvard::Terrolan
