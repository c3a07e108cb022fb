/*
 * Drives a tracked tank from the tank's own controls. Steps pose the wheels, read the input and
 * tell the dashboard; frames decide who drives, hook up the fire button, set the torques and pitch
 * the engine's sound. The two sides meet in controlVehicle, which each frame copies from the
 * CarController, and in the two input fields.
 */
#include "sandbox/tanks/tanks_controller.h"

#include "driving/vehicles/car_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "player/controls/tank_controls.h"
#include "sandbox/tanks/guns_controller.h"

namespace game {
namespace {

constexpr float kPitchGain = 2;  // of the engine's sound, at top speed

void PoseWheels(const Track& track) {
  for (int i = 0; i < Count(track.wheelsCollider); ++i) {
    const Pose pose = track.wheelsCollider[i]->WorldPose();
    ElementOr(track.wheelsTransform, i)->SetPose(pose.position, pose.rotation);
    ElementOr(track.wheelsBones, i)->SetPosition(pose.position);
  }
}

}  // namespace

void TanksController::WhenStarted() {
  Tank::WhenStarted();
  leftTrack.enable = rightTrack.enable = true;
}

void TanksController::Shoot() { gunsController->Shoot(); }

void TanksController::EachStep() {
  PoseWheels(leftTrack);
  PoseWheels(rightTrack);
  m_horizontalInput = controlVehicle ? (*TanksControlls::instance)->HorizontalValue : 0;
  m_verticalInput = controlVehicle ? (*TanksControlls::instance)->VerticalValue : 0;
  TellDashboard();
}

// A disabled car measures nothing, so the tank tells it its speed, and the gear that its tracks are in: forward or
// reverse while they pull or it rolls, neutral at rest.
void TanksController::TellDashboard() const {
  constexpr float kRest = 0.5f;  // m/s
  const Vec3 velocity = rb->Velocity();
  carController->CurrentSpeed = Length(velocity);
  // With throttle, its sign picks the gear; without, the roll along the tank's forward does.
  // Coasting backwards at 2 m/s gives -2 and so reverse, while 0.3 m/s counts as rest.
  const float way = m_verticalInput != 0 ? m_verticalInput : Dot(velocity, Object().Forward());
  const bool atRest = m_verticalInput == 0 && std::abs(way) < kRest;
  carController->SetCurrentGear(atRest ? CarController::kNeutral : way > 0 ? 1 : CarController::kReverse);
}

void TanksController::EachFrame() {
  controlVehicle = carController->playerIn;
  FollowShootButton();
  FollowDriver();
  // Input is read in steps, so a frame that comes before the next step would still drive with the
  // throttle of a player who has just left.
  if (!controlVehicle) m_horizontalInput = m_verticalInput = 0;
  Drive();
  // At 10 of the default 20 km/h the pitch is 1 + 0.5 * 2 = 2.
  aSource->pitch = 1 + Ratio(currentSpeed, topSpeed) * kPitchGain;
}

void TanksController::FollowShootButton() {
  // A filled shootButton also means that Shoot is subscribed, so it is hooked up once for each
  // ride and not on every frame.
  if (controlVehicle && !shootButton) {
    shootButton = Find<TankShootButton>(Search::WithInactive);
    shootButton->ButtonPressed.Listen(*this, &TanksController::Shoot);
  } else if (!controlVehicle && shootButton) {
    std::exchange(shootButton, nullptr)->ButtonPressed.Forget(*this);
  }
}

void TanksController::Drive() {
  MeasureSpeed();
  // Replaces the whole angular velocity, so any pitching or rolling motion is wiped too while
  // there is throttle.
  if (m_verticalInput != 0) rb->SetAngularVelocity(kUp * m_horizontalInput);
  DriveTrack(leftTrack, *leftTracksMat);
  DriveTrack(rightTrack, *rightTracksMat);
}

void TanksController::DriveTrack(const Track& track, Renderer& tread) const {
  // No throttle means full brake, not coasting. Under throttle at top speed, a whole track gets
  // neither torque nor brake.
  const bool driven = track.enable && m_verticalInput != 0;
  for (const Ref<WheelCollider>& wheel : track.wheelsCollider) {
    wheel->motorTorque = driven ? MotorTorque() : 0;
    wheel->brakeTorque = driven ? 0 : maxBrakeTorque;
  }
  tread.SetTextureOffset({1, ElementOr(track.wheelsCollider, 1)->Rpm() * clocks::Delta()});
}

}  // namespace game
