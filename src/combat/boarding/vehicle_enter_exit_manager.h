#pragma once

#include "combat/vehicles/vehicle.h"

namespace game::Ulvard::Terrolan {

class ShipLander;
class TRNText;

using OnChildVehicleEnteredParentEventHandler = Signal<>;
using OnChildVehicleExitedParentEventHandler = Signal<>;

// Lets vehicles carry one another, as a fighter does its pilot and a carrier a fighter. A vehicle that comes into its
// trigger volume learns that it may enter this one. The manager places, shows and hides the vehicles; moving the
// GameAgent across is up to the caller.
class VehicleEnterExitManager : public Component {
 public:
  Ref<VehicleEnterExitManager> startingChildVehicle;
  Ref<SceneObject> spawnPoint;  // where the child comes out
  Ref<Vehicle> vehicle;
  bool specifyEnterableVehicleClasses = false;
  std::vector<Asset<VehicleClass>> enterableVehicleClasses;
  bool disableVehicleOnEnterParent = true;

  Ref<TRNText> promptText;
  std::string enterPrompt, exitPrompt;
  bool useEnterPromptOverrideOnTarget = false;
  std::string enterPromptOverride;  // what others show when they could enter this one
  bool overrideExitPrompt = false;
  std::string exitPromptOverride;

  OnChildVehicleEnteredParentEventHandler onChildEntered, onEnteredParent;
  OnChildVehicleExitedParentEventHandler onChildExited, onExitedParent;

  virtual void FillFromHierarchy();
  virtual void SetPrompts(const std::string& enter, const std::string& exit);

  virtual void AddEnterableVehicle(Ref<VehicleEnterExitManager> other);
  virtual void RemoveEnterableVehicle(Ref<VehicleEnterExitManager> other) { Remove(enterableVehicles, other); }
  // Judges by class alone.
  virtual bool CanEnter(const VehicleEnterExitManager& other) const;
  // Puts a vehicle inside this one without any event.
  virtual void SetChild(Ref<VehicleEnterExitManager> newChild);
  // `index` counts in EnterableVehicles.
  virtual void EnterParent(int index);
  virtual bool CanExitToChild() const { return static_cast<bool>(child); }
  // Afterwards the two still name each other.
  virtual void ExitToChild();

  // Writes whichever prompt applies now, or none, but only while a player is the pilot.
  void ShowPrompt(Ref<TRNText> text, std::string_view enter, std::string_view exit) const;

  Ref<VehicleEnterExitManager> Child() const { return child; }
  Ref<VehicleEnterExitManager> Parent() const { return parent; }
  // In order of arrival.
  const Refs<VehicleEnterExitManager>& EnterableVehicles() const { return enterableVehicles; }

 protected:
  void WhenCreated() override;
  void WhenOverlapBegins(Collider& other) override;
  void WhenOverlapEnds(Collider& other) override;
  void EachFrame() override;

  virtual void OnChildEntered(Ref<VehicleEnterExitManager> newChild);
  virtual void OnExitedParent();

 private:
  void ForgetVanishedVehicles();

  Ref<VehicleEnterExitManager> child, parent;
  Refs<VehicleEnterExitManager> enterableVehicles;
};

// Lets its pilot out only on the ground, and takes off when one boards.
class ShipEnterExitManager : public VehicleEnterExitManager {
 public:
  Ref<ShipLander> shipLander;
  bool launchShipOnChildEnter = true;

  bool CanExitToChild() const override;

 protected:
  void OnChildEntered(Ref<VehicleEnterExitManager> newChild) override;
};

}  // namespace game::Ulvard::Terrolan
