#pragma once

#include <string>

#include "combat/hud/trn_text.h"

namespace game::Ulvard::Terrolan {

class ShipLander;
class VehicleEnterExitManager;

// A prompt on a banner, its own object, which shows only while there is something to say. On a touchscreen the banner
// is the button, so it asks for a tap instead of a key.
class PromptBanner : public TRNTextStandard {
 public:
  void SetText(std::string_view text) override;
};

// Tells the player, on a vehicle's HUD, when another vehicle can be entered or this one left.
class HUDVehicleEnterExit : public Component {
 public:
  Ref<VehicleEnterExitManager> vehicleEnterExitManager;
  Ref<TRNText> promptText;
  std::string enterPrompt, exitPrompt;
  bool overrideEnterExitPrompt = false;
  std::string enterPromptOverride, exitPromptOverride;

  virtual void FillFromHierarchy();
  virtual void SetPrompts(const std::string& enter, const std::string& exit);

 protected:
  void EachFrame() override;
};

// Tells the player when the ship can land or take off.
class HUDShipLander : public Component {
 public:
  Ref<ShipLander> shipLander;
  Ref<TRNText> promptText;
  std::string launchPrompt, landPrompt;

  void SetPrompts(std::string launch, std::string land);

 protected:
  void EachFrame() override;
};

}  // namespace game::Ulvard::Terrolan
