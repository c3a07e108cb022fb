#pragma once

#include "combat/vehicles/team.h"

namespace game::Ulvard::Terrolan {

class GameAgent;
class TargetSelector;
class Trackable;
class Vehicle;

// Makes a vehicle fly its pilot's colours: it shows the pilot's team and label, and selects that team's enemies.
class GameAgentVehicleSetupManager : public Component {
 public:
  Ref<Vehicle> vehicle;
  bool overrideRootTrackableLabel = true;
  std::string labelKey = "Label";

  Signal<> onPlayerEnteredVehicle, onAIEnteredVehicle, onVehicleExited;

  void FillFromHierarchy();

 protected:
  void WhenCreated() override;
  void WhenStarted() override { RememberOriginals(); }

  // Without an agent, these two restore what the vehicle had at first.
  virtual void UpdateTrackables(Ref<GameAgent> agent);
  virtual void UpdateTargetSelectors(Ref<GameAgent> agent);
  virtual void OnVehicleEntered(Ref<GameAgent> agent);
  virtual void OnVehicleExited(Ref<GameAgent> agent);

 private:
  void RememberOriginals();
  const Asset<Team>& TeamOf(Ref<GameAgent> agent) const;

  Refs<Trackable> trackables;
  Ref<Trackable> rootTrackable;
  std::string originalLabel;
  Asset<Team> originalTeam;
  bool dataInitialized = false;
};

}  // namespace game::Ulvard::Terrolan
