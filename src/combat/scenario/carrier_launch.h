#pragma once

#include "combat/states/game_state_manager.h"
#include "combat/vehicles/vehicle.h"
#include "engine/core/curve.h"

namespace engine {
class SoundSource;
}  // namespace engine

namespace game::Ulvard::Terrolan {

class VehicleEngines3D;

// Catapults a vehicle off a carrier's deck, while the game is in a state of its own. The curves run over 0..1 of the
// launch; the vehicle leaves at the speed of its last step, so `launchCurve` must still be rising past 1.
class CarrierLaunch : public Component {
 public:
  Ref<Vehicle> startingLaunchVehicle;
  bool launchOnStart = false;
  Refs<Collider> carrierColliders;  // off until the first launch is over
  Ref<SceneObject> launchStart, launchEnd;
  float launchTime = 3;  // seconds
  Curve launchCurve, throttleCurve, rumbleCurve;
  Asset<GameState> launchingGameState, launchingFinishedGameState;
  Ref<SoundSource> launchAudio;
  float launchAudioDelay = 2;  // seconds
  Signal<> onLaunched;

  void Launch(Ref<Vehicle> vehicle) { Start(LaunchCoroutine(vehicle)); }

 protected:
  void WhenCreated() override { SetCollidersEnabled(false); }
  void WhenStarted() override;

 private:
  Routine LaunchCoroutine(Ref<Vehicle> vehicle);
  void Hitch(Vehicle& vehicle);
  void Haul(Vehicle& vehicle, float progress);
  void Release(Vehicle& vehicle, float speed);
  void SetCollidersEnabled(bool enable);
};

}  // namespace game::Ulvard::Terrolan
