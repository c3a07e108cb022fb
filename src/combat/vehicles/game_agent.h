#pragma once

#include <string>

#include "combat/combat.h"
#include "engine/scene/getters.h"

namespace game::Ulvard::Terrolan {

struct Team;
class Vehicle;
class VehicleInput;

// A pilot: the player or an AI. Whatever vehicle it enters is handed to the input scripts under it, and it dies with
// that vehicle. Its named getter is "IsDead".
class GameAgent : public Component, public NamedGetters {
 public:
  std::string label = "Player";
  bool isPlayer = true;
  Asset<Team> team;
  Ref<Terrolan::Vehicle> startingVehicle;

  // Leaving for no other vehicle raises onEnteredVehicle too, with an empty one.
  Signal<Ref<Terrolan::Vehicle>> onEnteredVehicle, onExitedVehicle;
  Signal<> onDied, onRevived;

  virtual void EnterVehicle(Ref<Terrolan::Vehicle> newVehicle);
  virtual void ExitAllVehicles() { EnterVehicle(nullptr); }
  // It stays in its vehicle until it is revived.
  virtual void Kill();
  virtual void Revive();

  Ref<Terrolan::Vehicle> Vehicle() const { return vehicle; }
  bool IsInVehicle() const { return isInVehicle; }
  bool IsDead() const { return isDead; }
  const Refs<VehicleInput>& VehicleInputs() const { return vehicleInputs; }
  Getter FindGetter(std::string_view name) override;

 protected:
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  void Board();
  void Leave();
  void UnbindInputs();

  Ref<Terrolan::Vehicle> vehicle;
  bool isInVehicle = false;
  bool isDead = false;
  Refs<VehicleInput> vehicleInputs;
};

}  // namespace game::Ulvard::Terrolan
