/*
 * Turns mouse, keyboard and axis input into steering, movement and boost for a fighter's engines.
 * InputUpdate moves the reticle first, because mouse steering is measured from it, then sends
 * steering and movement. Auto roll comes last, since it replaces the roll that was just sent.
 * Steering and movement can be disabled separately, and the clearing methods reset both the values
 * kept here and those in the engines.
 */
#include "combat/flight/fighter_controls.h"

#include "combat/ai/maneuvring.h"
#include "combat/engines/vehicle_engines_3d.h"
#include "combat/hud/hud_cursor.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace game::Ulvard::Terrolan {
namespace {

// A roll fainter than this doesn't count as the player's and doesn't hold off the auto roll.
constexpr float kFaintestRoll = 0.0001f;
constexpr float kAutoRollDelay = 0.5f;  // seconds

// From fractions of the viewport to heights of the screen.
Vec2 AspectStretch() { return {Ratio(screen::Size().x, screen::Size().y), 1}; }

float Inverted(float value, bool inverted) { return inverted ? -value : value; }

}  // namespace

bool PlayerSpaceVehicleFlightControls::Initialize(Vehicle& vehicle) {
  if (!VehicleInput::Initialize(vehicle)) return false;
  // The cursor is optional and is tested before each use, but without engines Initialize fails.
  hudCursor = vehicle.GetInChildren<HUDCursor>(Search::WithInactive);
  return Require(vehicle, spaceVehicleEngines, " component");
}

void PlayerSpaceVehicleFlightControls::InputUpdate() {
  UpdateReticle();
  if (steeringEnabled) {
    // The mouse goes first: the keyboard steers only when mouse steering is off. With both off,
    // the last steering is sent again.
    if (mouseSteeringEnabled) {
      MouseSteeringUpdate();
    } else if (keyboardSteeringEnabled) {
      KeyboardSteeringUpdate();
    }
    spaceVehicleEngines->SetSteeringInputs(steeringInputs);
  }
  if (movementEnabled) {
    MovementUpdate();
    spaceVehicleEngines->SetMovementInputs(movementInputs);
  }
  if (autoRollEnabled) AutoRoll();
}

void PlayerSpaceVehicleFlightControls::UpdateReticle() {
  if (mouseSteeringType == MouseSteeringType::DeltaPosition) {
    // This kind of steering uses the mouse's movement and not the reticle's place, so the reticle
    // stays in the middle.
    reticuleViewportPosition = kScreenCenter;
    return;
  }
  reticuleViewportPosition += input::MouseDelta() * reticleMovementSpeed / screen::Size();
  // The limit is applied in screen heights, which makes it a circle on a wide screen, and then
  // turned back into viewport fractions. At 1920 by 1080 a limit of 0.2 allows 0.2 up but 0.1125
  // across.
  reticuleViewportPosition =
      kScreenCenter + ClampLength(ReticleOffset(), maxReticleDistanceFromCenter) / AspectStretch();
}

Vec2 PlayerSpaceVehicleFlightControls::ReticleOffset() const {
  return (reticuleViewportPosition - kScreenCenter) * AspectStretch();
}

void PlayerSpaceVehicleFlightControls::CenterReticle() {
  reticuleViewportPosition = kScreenCenter;
  if (hudCursor) hudCursor->CenterCursor();
}

Vec2 PlayerSpaceVehicleFlightControls::MouseSteering() const {
  if (mouseSteeringType == MouseSteeringType::DeltaPosition) {
    const Vec2 movement =
        mouseDeltaPositionSensitivity * Vec2{input::GetAxis(mouseDeltaXAxisName), input::GetAxis(mouseDeltaYAxisName)};
    return Clamp01(mouseDeltaPositionInputCurve.Evaluate(Length(movement))) * Normalized(movement);
  }
  // Inside the dead radius the reach is 0, and it grows from there without a jump. With a dead
  // radius of 0.1 and a maximum of 0.5, an offset of 0.3 gives 0.2 / 0.4 = 0.5.
  const float reach =
      Ratio(std::max(Length(ReticleOffset()) - mouseDeadRadius, 0.f), maxReticleDistanceFromCenter - mouseDeadRadius);
  return mousePositionInputCurve.Evaluate(reach) * Normalized(reticuleViewportPosition - kScreenCenter);
}

void PlayerSpaceVehicleFlightControls::MouseSteeringUpdate() {
  const Vec2 steering = MouseSteering();
  Pitch(-Inverted(steering.y, mouseVerticalInverted));
  SteerSideways(Inverted(steering.x, mouseHorizontalInverted));
  if (hudCursor) hudCursor->SetViewportPosition({reticuleViewportPosition, 0});
}

void PlayerSpaceVehicleFlightControls::KeyboardSteeringUpdate() {
  Pitch(Inverted(pitchAxisInput.FloatValue(), keyboardVerticalInverted));
  SteerSideways(yawAxisInput.FloatValue());
}

void PlayerSpaceVehicleFlightControls::SteerSideways(float amount) {
  // Roll has to be set before yaw, because linked yaw is worked out from it. An amount of 0.5 with
  // a ratio of 0.4 gives a roll of -0.5 and a yaw of 0.2.
  Roll(linkYawAndRoll ? -amount : rollAxisInput.FloatValue());
  Yaw(linkYawAndRoll ? -steeringInputs.z * yawRollRatio : amount);
}

void PlayerSpaceVehicleFlightControls::Roll(float value) {
  steeringInputs.z = Clamp(value, -1.f, 1.f);
  if (std::abs(value) > kFaintestRoll) lastRollTime = clocks::Now();
}

void PlayerSpaceVehicleFlightControls::MovementUpdate() {
  // The throttle is read back from the engines, so it starts from their clamped value and takes in
  // changes made by others.
  movementInputs = {strafeHorizontalInput.FloatValue(), strafeVerticalInput.FloatValue(),
                    spaceVehicleEngines->MovementInputs().z};
  if (setThrottle) {
    movementInputs.z = throttleAxisInput.FloatValue();
  } else {
    movementInputs.z += PushOf(throttleUpInput, throttleDownInput) * throttleSensitivity * clocks::Delta();
  }
  // Holding the key doesn't ask again, so a boost that the engines cut short needs a new press.
  if (boostInput.Down()) {
    SetBoost(1);
  } else if (!boostInput.Pressed()) {  // it may have been let go during a pause
    SetBoost(0);
  }
}

void PlayerSpaceVehicleFlightControls::SetBoost(float value) {
  boostInputs = kForward * value;
  // The test lets the inputs be cleared when no engines have been found.
  if (spaceVehicleEngines) spaceVehicleEngines->SetBoostInputs(boostInputs);
}

void PlayerSpaceVehicleFlightControls::AutoRoll() {
  if (clocks::Now() - lastRollTime < kAutoRollDelay) return;
  const SceneObject& ship = spaceVehicleEngines->Object();
  const float bank = Maneuvring::GetRollAngleFromHorizon(ship);
  // Starting from the engines' own steering keeps the pitch and yaw that were just sent.
  Vec3 steering = spaceVehicleEngines->SteeringInputs();
  // The last factor weakens the roll as the nose leaves the horizon: a forward y of 0.6 leaves 0.4
  // of it, and straight up or down leaves none.
  steering.z = Clamp(-bank * autoRollStrength, -1.f, 1.f) * maxAutoRoll * (1 - std::abs(ship.Forward().y));
  spaceVehicleEngines->SetSteeringInputs(steering);
}

void PlayerSpaceVehicleFlightControls::DisableSteering(bool clearCurrentValues) {
  steeringEnabled = false;
  // Without clearing, the engines keep the last steering and the ship goes on turning.
  if (clearCurrentValues) ClearSteering();
}

void PlayerSpaceVehicleFlightControls::DisableMovement(bool clearCurrentValues) {
  movementEnabled = false;
  // Without clearing, the throttle and the boost both hold, as MovementUpdate no longer runs to
  // notice that the key was let go.
  if (clearCurrentValues) ClearMovement();
}

void PlayerSpaceVehicleFlightControls::DisableInput() {
  VehicleInput::DisableInput();
  ClearSteering();
  ClearMovement();
}

void PlayerSpaceVehicleFlightControls::ClearSteering() {
  steeringInputs = kZero;
  // Engines whose controls are disabled ignore this, and then only the copy here is cleared.
  if (spaceVehicleEngines) spaceVehicleEngines->SetSteeringInputs(kZero);
}

void PlayerSpaceVehicleFlightControls::ClearMovement() {
  movementInputs = kZero;
  if (spaceVehicleEngines) spaceVehicleEngines->SetMovementInputs(kZero);
  SetBoost(0);
}

void PlayerSpaceVehicleFlightControls::ListBindings(std::vector<ListedBinding>& bindings) const {
  // The order here is the order in which the bindings are added.
  for (const CustomInput* binding :
       {&pitchAxisInput, &yawAxisInput, &rollAxisInput, &throttleUpInput, &throttleDownInput, &throttleAxisInput,
        &strafeVerticalInput, &strafeHorizontalInput, &boostInput}) {
    bindings.push_back(binding->Listed());
  }
}

}  // namespace game::Ulvard::Terrolan
