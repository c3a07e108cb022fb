/*
 * Drives a wheeled tank from the input axes. Steps read them, steer and pose the wheel models;
 * frames hand on the driver flag, measure the speed and share out motor and brake torque. This
 * class only reads controlVehicle, which VehiclesManager sets.
 */
#include "sandbox/tanks/yard/vehicle_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "sandbox/tanks/anti_stuck.h"

namespace game {

void VehicleController::WhenStarted() {
  Tank::WhenStarted();
  for (wheel& each : wheels) each.antiStuck = each.wheelC->Get<VehiclesAntiStuckSystem>();
}

void VehicleController::EachStep() {
  m_horizontalInput = controlVehicle ? input::GetAxis("Horizontal") : 0;
  m_verticalInput = controlVehicle ? input::GetAxis("Vertical") : 0;
  for (const wheel& each : wheels) {
    if (each.steering) each.wheelC->steerAngle = each.steeringAngle * m_horizontalInput;
    const Pose pose = each.wheelC->WorldPose();
    each.wheelT->SetPose(pose.position, pose.rotation);
  }
}

void VehicleController::EachFrame() {
  FollowDriver();
  // Comes before the wheels, since MotorTorque compares currentSpeed with topSpeed.
  MeasureSpeed();
  // One that the player has left must not drive on with the throttle that it last had.
  const bool brakes = !controlVehicle || input::IsHeld(Key::Space);
  for (const wheel& each : wheels) {
    each.wheelC->brakeTorque = brakes ? maxBrakeTorque : 0;
    each.wheelC->motorTorque = each.motorTorque && !brakes ? MotorTorque() : 0;
  }
  // At 75 of the default 150 km/h the pitch is 1.5.
  aSource->pitch = 1 + Ratio(currentSpeed, topSpeed);
}

}  // namespace game
