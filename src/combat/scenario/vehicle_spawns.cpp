/*
 * Creates a pilot and a vehicle once, and serves later spawns by restoring that same pair. The
 * warp version overrides these steps: it holds the ship kinematic at the start, moves it in a
 * routine with its pilot's inputs off, then hands it to physics and turns the inputs on, as far as
 * its switches allow. Spawn calls Create first because everything after it relies on the pair
 * being there.
 */
#include "combat/scenario/vehicle_spawns.h"

#include "combat/engines/vehicle_engines_3d.h"
#include "combat/input/vehicle_input.h"
#include "combat/origin/floating_origin_manager.h"
#include "combat/vehicles/game_agent.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"

namespace game::Ulvard::Terrolan {

void PilotedVehicleSpawn::WhenStarted() {
  if (createOnStart) Create();
}

void PilotedVehicleSpawn::Create() {
  if (created) return;
  const Placement here{Position(), Rotation(), Object()};
  spawnedPilot = instantiatePilot ? Instantiate(pilotReference, here) : pilotReference;
  spawnedVehicle = instantiateVehicle ? Instantiate(vehicleReference, here) : vehicleReference;
  if (enterVehicleOnCreated) spawnedPilot->EnterVehicle(spawnedVehicle);
  spawnedVehicle->onDestroyed.Listen(*this, &PilotedVehicleSpawn::OnVehicleDestroyed);
  created = true;
}

void PilotedVehicleSpawn::Spawn() {
  Create();
  // The first spawn takes the pair as it was created; later ones restore it. The call is virtual,
  // so a warping ship is also put back at its start.
  if (spawned) ResetSpawn();
  spawned = true;
  onSpawned.Raise();
}

void PilotedVehicleSpawn::ResetSpawn() {
  // A wave resets its members before it first spawns them, when there may be no pilot or vehicle
  // yet.
  if (!spawned) return;
  if (spawnedPilot->IsDead()) spawnedPilot->Revive();
  spawnedVehicle->Restore();
  spawnedPilot->EnterVehicle(spawnedVehicle);
  if (const Ref<Body> body = spawnedVehicle->CachedRigidbody()) {
    // Otherwise the restored vehicle would carry on with the motion it had before.
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
  destroyed = false;
}

void PilotedVehicleSpawn::OnVehicleDestroyed() {
  destroyed = true;
  onDestroyed.Raise();
}

void SpaceshipWarpSpawn::WhenCreated() {
  if (const auto origin = FloatingOriginManager::Instance()) {
    // This is a copied point and not an object, so it has to be shifted here, or a ship under way
    // would be placed between points measured from different origins.
    origin->Shifted.Listen(*this, [this](Vec3 offset) { startPosition += offset; });
  }
}

void SpaceshipWarpSpawn::Create() {
  PilotedVehicleSpawn::Create();
  HoldAtStart();
}

void SpaceshipWarpSpawn::ResetSpawn() {
  PilotedVehicleSpawn::ResetSpawn();
  if (created) HoldAtStart();
}

void SpaceshipWarpSpawn::HoldAtStart() {
  startPosition = warpStart->Position();
  spawnedVehicle->Object().SetPose(startPosition, warpStart->Rotation());
  spawnedVehicle->Get<Body>()->SetKinematic(true);
}

void SpaceshipWarpSpawn::Spawn() {
  // An arrival still under way has to stop first, or two routines would move the same ship.
  animationCoroutine.Stop();
  finished = false;
  PilotedVehicleSpawn::Spawn();
  for (VehicleInput& input : Alive(spawnedPilot->VehicleInputs())) input.DisableInput();
  animationCoroutine = Start(AnimationCoroutine());
}

Routine SpaceshipWarpSpawn::AnimationCoroutine() {
  HoldAtStart();
  spawnedVehicle->Object().SetActive(true);
  co_await NextFrame();
  onAnimationStarted.Raise();
  // Read after the wait, so that the frame spent on activation does not count towards the
  // animation.
  const float startTime = clocks::Now();
  while (spawnedVehicle) {
    const float progress = std::max(Progress(clocks::Now() - startTime, animationTime), 0.f);
    if (progress > 1 || animationTime <= 0) {
      FinishAnimation(progress);
      break;
    }
    SetAnimationPosition(progress);
    co_await NextStep();
  }
}

void SpaceshipWarpSpawn::SetAnimationPosition(float position) {
  spawnedVehicle->Object().SetPosition(glm::mix(startPosition, warpEnd->Position(), position));
}

void SpaceshipWarpSpawn::FinishSpawn() {
  if (finished || !spawnedVehicle) return;
  // Stopped before finishing, so that the routine cannot finish a second time.
  animationCoroutine.Stop();
  FinishAnimation(1);
}

void SpaceshipWarpSpawn::FinishAnimation(float finishAmount) {
  if (enablePhysicsOnRelease) {
    Release(finishAmount);
  } else {
    SetAnimationPosition(warpPositionAnimationCurve.Evaluate(1));
  }
  if (enableGameAgentControlsOnRelease && spawnedPilot) {
    for (VehicleInput& input : Alive(spawnedPilot->VehicleInputs())) input.EnableInput();
  }
  finished = true;
  onAnimationFinished.Raise();
}

void SpaceshipWarpSpawn::Release(float finishAmount) {
  Body& body = *spawnedVehicle->Get<Body>();
  body.SetKinematic(false);
  if (const auto engines = spawnedVehicle->Get<VehicleEngines3D>())
    engines->SetMovementInputs(exitingWarpThrottleInputs);
  // Keeping the overshoot leaves the ship where its speed would have brought it: at 1.02 of a
  // 10000 path it is placed 200 past the end. Without a velocity it stops exactly at the end.
  SetAnimationPosition(applyVelocityOnFinish ? finishAmount : 1);
  // The even speed of the animation: 10000 covered in 2 seconds gives 5000 per second.
  const Vec3 warpVelocity = (warpEnd->Position() - startPosition) * Ratio(1, animationTime);
  body.SetVelocity(applyVelocityOnFinish ? warpVelocity : kZero);
}

}  // namespace game::Ulvard::Terrolan
