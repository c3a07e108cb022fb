#pragma once

#include "app/game.h"

namespace game {

// Turns a tank's turret, and raises its barrel, towards the point that the camera looks at. It sits on the tank's root.
class TurretController : public Component {
 public:
  bool turretActive = false;      // set while the tank is driven
  Ref<SceneObject> cam;           // the player's rig fills it in when it is empty
  Ref<SceneObject> cameraTarget;  // what an orbiting camera follows
  int lookPosMaxDistance = 20;    // from the camera to the aim point
  float turnRate = 30;            // degrees a second

  Ref<SceneObject> baseTurret;
  Vec3 initialBaseRotation;  // angles of the model when it points ahead
  bool limitRotation = true;
  float leftLimit = 60, rightLimit = 60;

  Ref<SceneObject> barrelTurret;  // optional; under the base
  Vec3 initialBarrelRotation;
  float upLimit = 60, downLimit = 5;

  Vec3 lookPos;
  Ref<SceneObject> lookPosTransform;  // marks it

 protected:
  void WhenStarted() override;
  void EachStep() override;
  void WhenDestroyed() override;

 private:
  void TurnBase() const;
  void RaiseBarrel() const;
  void TurnTowards(SceneObject& part, Quat wanted) const;
};

}  // namespace game
