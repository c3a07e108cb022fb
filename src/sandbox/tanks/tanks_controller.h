#pragma once

#include "sandbox/tanks/tank.h"

namespace engine {
class Renderer;
class WheelCollider;
}  // namespace engine

namespace game {

class CarController;
class TankShootButton;

// One side of a tank: at least two wheels, each with a model and a bone of the track's skin, in the same order.
struct Track {
  bool enable = false;  // a track that is torn off gets no drive and full brake
  Refs<WheelCollider> wheelsCollider;
  Refs<SceneObject> wheelsTransform;
  Refs<SceneObject> wheelsBones;
};

// A tank on tracks, driven by the tank's joystick and fire button while the player is in its CarController. That
// stays disabled, and serves only for getting in and out. It steers only while it drives.
class TanksController : public Tank {
 public:
  Track leftTrack, rightTrack;
  Ref<Renderer> leftTracksMat, rightTracksMat;  // their tread shifts as the wheels turn
  Ref<CarController> carController;

  TanksController() : Tank(20) {}

  void Shoot();

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void EachFrame() override;

 private:
  void FollowShootButton();
  void TellDashboard() const;
  void Drive();
  void DriveTrack(const Track& track, Renderer& tread) const;

  Ref<TankShootButton> shootButton;  // while it is driven
};

}  // namespace game
