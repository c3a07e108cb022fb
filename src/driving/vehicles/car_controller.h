#pragma once

#include "driving/vehicles/car_config.h"
#include "driving/vehicles/car_control.h"
#include "driving/vehicles/vehicle_controller.h"
#include "sandbox/elements/flammable.h"

namespace game {

class CarExplosion;
class CharacterHealth;
class DamageableObject;
class TrailerController;

// A car: an engine, a gearbox, brakes and steering between a driver and the wheels. It can also tow and burn. The
// engine, the transmission, the steering and the fire each have a source file of their own beside this one.
class CarController : public Drosk::VehicleController, public Flammable {
 public:
  using EngineConfig = game::EngineConfig;
  using SteerConfig = game::SteerConfig;
  using GearboxConfig = game::GearboxConfig;

  static constexpr int kReverse = -1;
  static constexpr int kNeutral = 0;
  static constexpr int kFirstGear = 1;

  EngineConfig Engine;
  SteerConfig Steer;
  GearboxConfig Gearbox;
  Ref<DamageableObject> EngineDamageableObject;  // its health scales the throttle; optional

  // Optional models.
  Ref<SceneObject> SteerWheel;
  float SteerWheelMaxAngle = 0;  // degrees at full lock
  Ref<SceneObject> fan;
  Ref<SceneObject> playerModel;  // the driver's figure, hidden at creation

  LayerMask TrailerConnectorMask;
  Ref<SceneObject> TrailerConnectorPosition;  // directly under the root
  float sizeOffset = 0;                       // the chase camera adds it to Size
  Ref<CharacterHealth> characterHealth;       // takes the actors' blows while the player drives

  bool burnable = false;  // whether fire lowers its health
  float health = 100;
  Ref<CarExplosion> carExplosion;

  // Who drives. Without a driver, or while control is blocked, the car coasts.
  Ref<ICarControl> CarControl;
  bool BlockControl = false;
  bool playerIn = false;

  Signal<int> OnChangeGearAction;
  Signal<> BackFireAction;
  Signal<> OnConnectTrailer;  // after coupling and after uncoupling

  // What the drive train is doing, as of the latest step.
  float EngineRPM = 0;
  float TargetRPM = 0;
  float EngineLoad = 0;  // -1..1
  bool InCutOff = false;
  float CurrentAcceleration = 0;
  float CurrentBrake = 0;
  float CurrentTurbo = 0;  // 0..1
  float BoostAmount = 0;   // seconds left
  bool InBoost = false;
  float CurrentSteerAngle = 0;
  float WheelMaxSteerAngle = 0;  // the largest steering factor of any wheel
  Refs<Drosk::Wheel> DriveWheels;
  Refs<Drosk::Wheel> SteeringWheels;

  bool CanConnectTrailer = false;
  Ref<TrailerController> NearestTrailer;
  Ref<TrailerController> ConnectedTrailer;

  int CurrentGear() const { return _CurrentGear; }
  void SetCurrentGear(int gear);
  int CurrentGearIndex() const { return _CurrentGear - kReverse; }
  bool InChangeGear() const { return ChangeGearTimer > 0; }
  void NextGear();
  void PrevGear();

  float MaxRPM() const { return Engine.MaxRPM; }
  float MinRPM() const { return Engine.MinRPM; }
  float EngineHealth() const;
  // A factor on the engine's full torque.
  float CurrentMotorTorque() const;
  bool InHandBrake() const;
  float HorizontalControl() const;
  void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
  void PlayBackfireWithProbability(float probability);

  void ResetVehicle() override;
  // Drops the coupled trailer, or else couples the one in reach.
  virtual void TryConnectDisconnectTrailer();
  void SetActivePlayerModel(bool active);

 protected:
  void WhenCreated() override;
  void EachStep() override;
  void WhenDestroyed() override;
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;

 private:
  // Null without a driver, and while control is blocked.
  const ICarControl* Driver() const { return BlockControl ? nullptr : CarControl.TryGet(); }
  bool IsTrailerConnector(const Collider& collider) const;
  void ApplyBrakes();
  void MoveModels();

  void RunEngine();
  void ReadPedals();
  void RunCutOff();
  void FollowWheels();
  float MeanDriveWheelRPM() const;
  void RunTurbo();
  void RunBoost();

  void SetUpTransmission();
  void RunTransmission();
  void DriveTheWheels();
  void ShiftAutomatically();
  bool WantsNextGear() const;
  bool WantsPrevGear() const;
  float GearRatio(int gear) const { return ElementOr(AllGearsRatio, gear - kReverse); }
  int TopGear() const { return Count(Gearbox.GearsRatio); }

  void SetUpSteering();
  void RunSteering();
  float SteerRate(bool driftHelp) const;
  void HelpAngularVelocity();
  void SpinInBurnout();

  void TakeFire() override;

  float MaxMotorTorque = 0;  // of one drive wheel
  float CutOffTimer = 0;
  int _CurrentGear = kNeutral;
  float ChangeGearTimer = 0;
  std::vector<float> AllGearsRatio;  // from reverse up, with the final drive
  float PrevSteerAngle = 0;
  float SteerWheelStartXAngle = 0;
  float currentFanSpeed = 0;  // degrees a step
};

}  // namespace game
