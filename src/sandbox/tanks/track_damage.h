#pragma once

#include "app/game.h"

namespace engine {
class Body;
}

namespace game {

class TanksController;

// On an object tagged "Mine", or above one.
class Mine : public Component {
 public:
  float explosionForce = 5000;  // an impulse, along each axis
};

// Tears a track off the tank whose root it is on.
class TanksDamageController : public Component {
 public:
  enum class Tracks { leftTrack, rightTrack };

  Ref<SceneObject> destroyTrack;           // the template of a torn-off track
  Ref<SceneObject> leftTrack, rightTrack;  // the models

  void damage(Tracks tracks, Vec3 pos, Quat rot, float explosionForce, Vec3 explosifPosition);

 protected:
  void WhenStarted() override;

 private:
  Ref<Body> rb;
  Ref<TanksController> controller;
};

// A trigger volume along one track, which sets off the mines that it meets.
class TrackDamage : public Component {
 public:
  Ref<SceneObject> spawnPoint;  // of the torn-off track
  TanksDamageController::Tracks track = TanksDamageController::Tracks::leftTrack;

 protected:
  void WhenStarted() override { damage = GetInParents<TanksDamageController>(); }
  void WhenOverlapBegins(Collider& other) override;

 private:
  Ref<TanksDamageController> damage;
};

}  // namespace game
