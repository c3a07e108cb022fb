/*
 * A count of changes becomes an amount, which is first checked against the container and then
 * applied to it.
 */
#include "combat/resources/resource_handler.h"

#include "combat/resources/resource_container.h"

namespace game::Ulvard::Terrolan {

bool ResourceHandler::Ready(int numResourceChanges) const {
  const float change = Change(numResourceChanges);
  // With 3 left and 5 needed, the remainder is thrown away, which can start the container's pause
  // for a reload.
  if (setEmptyWhenInsufficient && change < 0 && !resourceContainer->HasAmount(-change)) resourceContainer->Empty();
  return resourceContainer->CanAddRemove(change);
}

void ResourceHandler::Implement(int numResourceChanges) const {
  resourceContainer->AddRemove(Change(numResourceChanges));
}

float ResourceHandler::Change(int numResourceChanges) const {
  return unitResourceChange * static_cast<float>(numResourceChanges) * (perSecond ? clocks::Delta() : 1);
}

}  // namespace game::Ulvard::Terrolan
