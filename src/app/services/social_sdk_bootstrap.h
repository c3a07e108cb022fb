#pragma once

#include "app/game.h"

namespace game {

// Tells the social service that the app is in use: at the start, and whenever it comes back to the front.
class SocialSdkBootstrap : public Component {
 protected:
  void WhenStarted() override { Activate(); }
  void WhenFocusChanges(bool focused) override;

 private:
  static void Activate();
};

}  // namespace game
