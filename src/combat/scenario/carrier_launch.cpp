/*
 * Runs a launch as a routine: it sets the vehicle at the start with a kinematic body, hauls it
 * along the line step by step, then gives it back to physics at the speed of the final stride.
 * Position, throttle and rumble each follow their own curve over the same progress. The deck's
 * colliders come on at the end, whether the vehicle was released or lost on the way.
 */
#include "combat/scenario/carrier_launch.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/rumble/rumble_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game::Ulvard::Terrolan {

void CarrierLaunch::WhenStarted() {
  if (launchOnStart && startingLaunchVehicle) Launch(startingLaunchVehicle);
}

Routine CarrierLaunch::LaunchCoroutine(Ref<Vehicle> vehicle) {
  Hitch(*vehicle);
  const float startTime = clocks::Now();
  float hauled = 0;  // the share of the way
  while (vehicle && !vehicle->Destroyed()) {
    const float progress = Progress(clocks::Now() - startTime, launchTime);
    // The share of the way gained since the last step. With 0.98 hauled and the curve now at 1,
    // the stride is 0.02; over a distance of 100 and a step of 0.02 seconds, that releases the
    // vehicle at 100.
    const float stride = launchCurve.Evaluate(progress) - hauled;
    // Progress has to pass 1 for the run to end, so the step that lands exactly on 1 still hauls.
    // A launch time of zero releases on the first pass.
    if (progress > 1 || launchTime <= 0) {
      Release(*vehicle,
              std::abs(stride) * Distance(launchStart->Position(), launchEnd->Position()) / clocks::StepDelta());
      co_return;
    }
    Haul(*vehicle, progress);
    hauled += stride;
    co_await NextStep();
  }
  SetCollidersEnabled(true);
}

void CarrierLaunch::Hitch(Vehicle& vehicle) {
  GameStateManager::Instance()->EnterGameState(launchingGameState);
  vehicle.Object().SetPosition(launchStart->Position());
  // Turned only after it has been placed, so that the heading is taken from the start point.
  vehicle.Object().LookAt(launchEnd->Position());
  vehicle.Get<VehicleEngines3D>()->SetMovementInputs(kZero);
  vehicle.Get<Body>()->SetKinematic(true);
  if (launchAudio) launchAudio->PlayDelayed(launchAudioDelay);
}

void CarrierLaunch::Haul(Vehicle& vehicle, float progress) {
  vehicle.Get<Body>()->MoveTo(glm::mix(launchStart->Position(), launchEnd->Position(), launchCurve.Evaluate(progress)));
  vehicle.Get<VehicleEngines3D>()->SetMovementInputs(kForward * throttleCurve.Evaluate(progress));
  // Lasts a single frame, so it is added anew on each step of the haul.
  RumbleManager::Instance()->AddSingleFrameRumble(rumbleCurve.Evaluate(progress));
}

void CarrierLaunch::Release(Vehicle& vehicle, float speed) {
  GameStateManager::Instance()->EnterGameState(launchingFinishedGameState);
  Body& body = *vehicle.Get<Body>();
  body.SetKinematic(false);
  body.SetVelocity(vehicle.Object().Forward() * speed);
  vehicle.Get<VehicleEngines3D>()->SetMovementInputs(kForward);
  SetCollidersEnabled(true);
  onLaunched.Raise();
}

void CarrierLaunch::SetCollidersEnabled(bool enable) {
  for (Collider& collider : Alive(carrierColliders)) collider.SetEnabled(enable);
}

}  // namespace game::Ulvard::Terrolan
