/*
 * Activates the social service, initialising it first if it is not ready yet.
 */
#include "app/services/social_sdk_bootstrap.h"

#include "engine/platform/services.h"

namespace game {

void SocialSdkBootstrap::WhenFocusChanges(bool focused) {
  if (focused) Activate();
}

void SocialSdkBootstrap::Activate() {
  SocialService& social = services::Social();
  if (social.IsInitialized()) return social.ActivateApp();
  // The callback also comes after a failure, so it asks again whether the service is ready.
  social.Initialize([&social] {
    social.IsInitialized() ? social.ActivateApp() : log::Info("The social service failed to initialise");
  });
}

}  // namespace game
