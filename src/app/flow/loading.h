#pragma once

#include "app/game.h"

namespace game {

// The first scene's only job: it locks every item again, so that an unlock lasts for one launch, and opens the menu.
class Loading : public Component {
 protected:
  void WhenStarted() override { Start(OpenMenu()); }

 private:
  Routine OpenMenu();
};

}  // namespace game
