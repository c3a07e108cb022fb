#pragma once

#include "combat/combat.h"

namespace game::Ulvard::Terrolan {

class ResourceContainerBase;

// One cost of firing or boosting.
struct ResourceHandler {
  Ref<ResourceContainerBase> resourceContainer;
  float unitResourceChange = 0;  // negative consumes
  bool perSecond = false;        // instead of per use
  bool setEmptyWhenInsufficient = true;

  // Whether the container can bear it. With `setEmptyWhenInsufficient`, asking empties one that holds too little.
  bool Ready(int numResourceChanges = 1) const;
  void Implement(int numResourceChanges = 1) const;

 private:
  float Change(int numResourceChanges) const;
};

}  // namespace game::Ulvard::Terrolan
