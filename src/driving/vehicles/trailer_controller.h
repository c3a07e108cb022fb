#pragma once

#include "driving/vehicles/vehicle_controller.h"
#include "engine/physics/joint.h"

namespace game {

class CarController;
class CarLighting;

// The coupling. Its X is `Axis`, and its Y runs along the trailer. Angles are degrees.
struct ConfigurableJointConfig {
  Vec3 Axis = kUp;
  Freedom XMotion = Freedom::Locked;
  Freedom YMotion = Freedom::Limited;
  Freedom ZMotion = Freedom::Locked;
  Freedom AngularXMotion = Freedom::Limited;
  Freedom AngularYMotion = Freedom::Limited;
  Freedom AngularZMotion = Freedom::Limited;
  float HighAngularXLimit = 100;
  float LowAngularXLimit = -100;
  float AngularYLimit = 20;
  float AngularZLimit = 13;
  float BrakeForce = 5'000'000;  // at which it breaks
  float BreakTorque = 5'000'000;
};

// An unpowered trailer. A car finds it by a trigger at its connector; once coupled it is drawn in softly, raises its
// leg, brakes with the car and repeats the car's lights.
class TrailerController : public Drosk::VehicleController {
 public:
  Ref<SceneObject> TrailerConnectorPosition;  // directly under the root
  Ref<SceneObject> TrailerSupportObject;      // the leg, which moves between two local positions
  Vec3 ConnectedSupportPosition;
  Vec3 DisconnectedSupportPosition;
  float ConnectSpeed = 2;  // share of the gap that is closed each second
  ConfigurableJointConfig JointConfig;
  Ref<game::CarLighting> CarLighting;  // the one on its object when empty

  Ref<CarController> ConnectedToCar;
  Ref<SixAxisJoint> ConfigurableJoint;

  // Uncouples when `car` is empty. The car calls this, and keeps its own side in step.
  void ConnectVehicle(Ref<CarController> car);
  void CreateJoint();

 protected:
  void WhenCreated() override;
  void EachStep() override;

 private:
  void ShareLights(CarController& car, bool share);
  void MoveLeg();
  void WorkWheels();

  Vec3 SupportTargetPos;
};

}  // namespace game
