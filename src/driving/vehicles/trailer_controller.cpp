/*
 * Couples a trailer to a car with a joint and keeps both sides in agreement. Coupling starts with
 * as much slack as there is between the connectors, and each step takes up some of it until the
 * trailer is tight. The car begins both coupling and uncoupling; the trailer's step notices a
 * broken joint, reports it through the car, and removes a joint that is no longer wanted. Its leg,
 * lights and wheels follow the same state.
 */
#include "driving/vehicles/trailer_controller.h"

#include "driving/effects/car_lighting.h"
#include "driving/vehicles/car_controller.h"
#include "driving/wheels/wheel.h"

namespace game {
namespace {

constexpr float kLegSpeed = 1;           // m/s
constexpr float kClosedGap = 0.01f;      // metres
constexpr float kReleaseTorque = 1e-7f;  // just enough to end a wheel's standstill hold
constexpr float kCouplingStiffness = 10'000'000;

}  // namespace

void TrailerController::ConnectVehicle(Ref<CarController> car) {
  // ConnectedToCar is changed first because CreateJoint reads it. The old car gives up the lights
  // before a new one gets them, and they are put out so that none stays lit on a parked trailer.
  if (const Ref<CarController> previous = std::exchange(ConnectedToCar, car)) {
    ShareLights(*previous, false);
    if (CarLighting) CarLighting->SwithOffAllLights();
  }
  if (car) {
    CreateJoint();
    ShareLights(*car, true);
  }
  // Only sets where the leg should go; MoveLeg takes it there over the following steps.
  SupportTargetPos = car ? ConnectedSupportPosition : DisconnectedSupportPosition;
}

void TrailerController::CreateJoint() {
  // Coupling again must not leave two joints pulling on the trailer.
  if (ConfigurableJoint) ConfigurableJoint->DestroyComponent();
  const SceneObject& hitch = *ConnectedToCar->TrailerConnectorPosition;

  // The joint takes the present pose for its rest pose, and its limits should lie evenly about "straight behind".
  const Quat rotation = Rotation();
  Object().SetRotation(ConnectedToCar->Rotation());
  ConfigurableJoint = Object().AddConfigured<SixAxisJoint>([&](SixAxisJoint& joint) {
    joint.connectedBody = ConnectedToCar->RB;
    joint.automaticConnectedAnchor = false;
    joint.connectedAnchor = hitch.LocalPosition();
    joint.anchor = TrailerConnectorPosition->LocalPosition();
    joint.axis = JointConfig.Axis;
    joint.secondaryAxis = kForward;
    joint.xMotion = JointConfig.XMotion;
    joint.yMotion = JointConfig.YMotion;
    joint.zMotion = JointConfig.ZMotion;
    joint.angularXMotion = JointConfig.AngularXMotion;
    joint.angularYMotion = JointConfig.AngularYMotion;
    joint.angularZMotion = JointConfig.AngularZMotion;
    joint.highAngularXLimit = JointConfig.HighAngularXLimit;
    joint.lowAngularXLimit = JointConfig.LowAngularXLimit;
    joint.angularYLimit = JointConfig.AngularYLimit;
    joint.angularZLimit = JointConfig.AngularZLimit;
    joint.linearLimitSpring = {.stiffness = kCouplingStiffness};
    joint.breakForce = JointConfig.BrakeForce;
    joint.breakTorque = JointConfig.BreakTorque;
  });
  Object().SetRotation(rotation);
  // Measured after the real rotation is back, since turning the trailer moves its connector.
  // Starting with the present gap as the limit keeps the stiff joint from snatching the trailer to
  // the car.
  ConfigurableJoint->linearLimit = Distance(hitch.Position(), TrailerConnectorPosition->Position());
}

void TrailerController::WhenCreated() {
  VehicleController::WhenCreated();
  if (!TrailerSupportObject) log::Error("[{0}] trailer without TrailerSupportObject", Object().name);
  SupportTargetPos = DisconnectedSupportPosition;
  if (!CarLighting) CarLighting = Get<game::CarLighting>();
}

void TrailerController::EachStep() {
  VehicleController::EachStep();
  MoveLeg();
  // A car is still noted but the joint is gone, so it gave way under load. Going through the car
  // clears both sides and sends its signal, as a wanted uncoupling does.
  const bool jointBroke = !ConfigurableJoint && ConnectedToCar;
  if (jointBroke) ConnectedToCar->TryConnectDisconnectTrailer();
  // ConnectVehicle leaves the joint in place when it is given no car, so this is where a wanted
  // uncoupling frees the trailer.
  if (ConfigurableJoint && !ConnectedToCar) ConfigurableJoint->DestroyComponent();
  WorkWheels();
}

void TrailerController::ShareLights(CarController& car, bool share) {
  // The car's lighting is handed the trailer's while coupled and null afterwards; a car without
  // lighting is left alone.
  if (const auto lights = car.Get<game::CarLighting>()) lights->AdditionalLighting = share ? CarLighting : nullptr;
}

void TrailerController::MoveLeg() {
  if (!TrailerSupportObject) return;
  const Vec3 position = TrailerSupportObject->LocalPosition();
  if (Distance(position, SupportTargetPos) < kTinyLength) return;
  TrailerSupportObject->SetLocalPosition(MoveTowards(position, SupportTargetPos, kLegSpeed * clocks::Delta()));
}

void TrailerController::WorkWheels() {
  bool rolls = false;
  float brake = 0;
  if (ConfigurableJoint && ConfigurableJoint->linearLimit > 0) {
    float& gap = ConfigurableJoint->linearLimit;
    // Lerp takes a share of what is left and would never quite arrive, so a gap under a centimetre
    // is closed at once. If a step takes a tenth, 0.5 m becomes 0.45.
    gap = gap < kClosedGap ? 0 : Lerp(gap, 0, ConnectSpeed * clocks::Delta());
    // While the gap closes, the wheels are freed and the car's brake is ignored, so that the
    // trailer can roll up to the car.
    rolls = true;
  } else if (ConnectedToCar) {
    // Once tight, the trailer brakes with the car and is released only while the car is in gear.
    // Uncoupled, it gets neither torque nor brake.
    rolls = ConnectedToCar->CurrentGear() != CarController::kNeutral;
    brake = ConnectedToCar->CurrentBrake;
  }
  for (Drosk::Wheel& wheel : Alive(Wheels)) {
    wheel.SetMotorTorque(rolls ? kReleaseTorque : 0, true);
    wheel.SetBrakeTorque(brake);
  }
}

}  // namespace game
