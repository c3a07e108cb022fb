/*
 * Switches the mobile objects on or off whenever the component is enabled, then raises the signal
 * for the kind of platform it finds.
 */
#include "combat/utilities/platform_checker.h"

#include "engine/platform/application.h"

namespace game::Ulvard::Terrolan {

bool PlatformChecker::IsMobilePlatform() { return application::IsMobile(); }

void PlatformChecker::WhenEnabled() {
  for (SceneObject& object : Alive(mobileActivationObjects)) object.SetActive(IsMobilePlatform());
  (IsPCPlatform() ? onEnabledPCPlatform : onEnabledMobilePlatform).Raise();
}

}  // namespace game::Ulvard::Terrolan
