#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

// Shows the touch controls on a phone and hides them elsewhere, and tells its listeners which it is.
class PlatformChecker : public Component {
 public:
  bool includeEditor = true;
  Refs<SceneObject> mobileActivationObjects;

  Signal<> onEnabledMobilePlatform, onEnabledPCPlatform;

  static bool IsMobilePlatform();
  static bool IsPCPlatform() { return !IsMobilePlatform(); }

 protected:
  void WhenEnabled() override;
};

}  // namespace game::Ulvard::Terrolan
