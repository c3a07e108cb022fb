#pragma once

#include "combat/input/vehicle_input.h"

namespace game::Ulvard::Terrolan {

class TriggerablesManager;

struct TriggerInput {
  int triggerIndex = 0;
  CustomInput inputSettings;
};

// Works the numbered triggers of the player's vehicle, and lets go of them whenever it may not act.
class PlayerTriggerablesInput : public VehicleInput {
 public:
  std::vector<TriggerInput> triggerInputs;

  // For on-screen buttons.
  void TriggerDown(int triggerIndex);
  void TriggerUp(int triggerIndex);

  void SetVehicle(Ref<Vehicle> vehicle) override;
  void DisableInput() override;

 protected:
  bool Initialize(Vehicle& vehicle) override;
  void InputUpdate() override;
  void OnInputUpdateFailed() override { ReleaseTriggers(); }

 private:
  void ReleaseTriggers();

  Ref<TriggerablesManager> triggerablesManager;
};

}  // namespace game::Ulvard::Terrolan
