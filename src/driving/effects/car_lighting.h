#pragma once

#include "driving/effects/light_object.h"

namespace game {

class CarController;

enum class TurnsStates { Off, Left, Right, Alarm };

// Works the lamps under a car or a trailer in groups. Brake and reversing lamps follow the car; head lamps and turn
// signals are switched by its driver. Every switch is repeated down the chain of AdditionalLighting.
class CarLighting : public Component {
 public:
  float TurnsSwitchHalfRepeatTime = 0.5f;  // a blink is on for this long, and then off
  Ref<CarLighting> AdditionalLighting;     // the coupled trailer's

  // Hazard lights are reported as TurnRight.
  Signal<CarLightType, bool> OnSetActiveLight;

  // Found at start.
  Refs<LightObject> MainLights, LeftTurnLights, RightTurnLights, BrakeLights, ReverseLights;

  bool MainLightsIsOn = false;
  TurnsStates CurrentTurnsState = TurnsStates::Off;

  Ref<CarController> Car() const { return _Car; }
  void SetCar(Ref<CarController> car);

  void SwitchMainLights();
  void SetActiveMainLights(bool on) { SetActiveGroup(CarLightType::Main, on); }
  void SetActiveBrake(bool on) { SetActiveGroup(CarLightType::Brake, on); }
  void SetActiveReverse(bool on) { SetActiveGroup(CarLightType::Reverse, on); }
  // Asking for the signal that is blinking turns it off.
  void TurnsEnable(TurnsStates state);
  // Stops the blink and darkens its lamps.
  void TurnsDisable();
  void SwithOffAllLights();
  static void InitSoftSwitches(const Refs<LightObject>& lamps);

 protected:
  void WhenStarted() override;
  void EachFrame() override;

 private:
  Refs<LightObject>& Group(CarLightType type);
  void SetActiveGroup(CarLightType type, bool on);
  void ShowTurns(TurnsStates state);
  void ReportTurns(TurnsStates state, bool on);
  Routine Blink();

  Ref<CarController> _Car;
  bool InBrake = false;
  Refs<LightObject> ActiveTurns;
  RoutineHandle TurnsCotoutine;
};

}  // namespace game
