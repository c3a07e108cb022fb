#pragma once

#include "combat/ai/pid_controller.h"
#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class VehicleEngines3D;

enum class VehicleBehaviourState { Stopped, Started };

// One thing that an AI pilot can do. Each time that it is asked it decides whether to act, and if so works the vehicle.
class AIVehicleBehaviour : public Component {
 public:
  Ref<Vehicle> vehicle;           // once created, change it with SetVehicle
  bool updateEveryFrame = false;  // it asks itself, instead of waiting for a selector

  virtual void SetVehicle(Ref<Vehicle> newVehicle) { initialized = Initialize(newVehicle); }
  virtual void StartBehaviour();
  virtual void StopBehaviour() { state = VehicleBehaviourState::Stopped; }
  // Whether it acted. An override calls this first, which starts the behaviour if it can be.
  virtual bool BehaviourUpdate();

  // Whether it has a vehicle with every part that it needs.
  bool Initialized() const { return initialized && vehicle; }
  VehicleBehaviourState State() const { return state; }

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  virtual bool Initialize(Ref<Vehicle> newVehicle);

  // Whether the vehicle has one.
  template <class Part>
  bool Take(Ref<Part>& part) {
    part = vehicle->Get<Part>();
    return static_cast<bool>(part);
  }

 private:
  bool initialized = false;
  VehicleBehaviourState state = VehicleBehaviourState::Stopped;
};

// A behaviour that flies a ship through controllers of its own.
class AISpaceshipBehaviour : public AIVehicleBehaviour {
 public:
  ShipPIDController shipPIDController;
  Vec3 maxRotationAngles{360, 360, 360};  // X limits the pitch and Z the bank

 protected:
  // Sets the engines' steering.
  void SteerToward(Vec3 point);
  // The movement inputs that would bring the ship to rest there.
  Vec3 ThrustToward(Vec3 point);

  Ref<VehicleEngines3D> engines;
  Ref<Body> rBody;
};

// An AI pilot's input script. It runs the first of its behaviours that wants to act, and stops the others.
class BehaviourSelector : public VehicleInput {
 public:
  Refs<AIVehicleBehaviour> behaviours;

  virtual void SetSelection(int index);
  int CurrentBehaviourIndex() const { return currentBehaviourIndex; }

 protected:
  void WhenStarted() override;
  // Accepts any vehicle with engines.
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;

 private:
  int currentBehaviourIndex = -1;
};

// A scratch pad for behaviours that want to share what they have worked out.
struct BehaviourBlackboard {
  Ref<GameAgent> groupMember;
  Ref<Vehicle> vehicle;
  Vec3 steeringPIDCoeffs, throttlePIDCoeffs;
  Vec3 integralSteeringVals, integralThrottleVals;
  Vec3 maxRotationAngles;
  Vec3 steeringValues, throttleValues;
  Vec3 obstacleAvoidanceDirection;
  float obstacleAvoidanceStrength = 0, obstacleMovingAwaySpeed = 0, obstacleAvoidanceMargin = 0;
  bool canFirePrimaryWeapon = false, canFireSecondaryWeapon = false, secondaryWeaponFired = false;

  void Initialize(Vec3 steeringCoeffs, Vec3 throttleCoeffs, Vec3 maxAngles);
  void SetVehicle(Ref<Vehicle> newVehicle) { vehicle = newVehicle; }
};

}  // namespace game::Ulvard::Terrolan
