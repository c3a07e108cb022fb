/*
 * Names the animator state a reload starts in: round-by-round loading first, then whether
 * ammunition is left.
 */
#include "player/weapons/weapon_behaviour.h"

#include "player/character/animator_names.h"

namespace game {

std::string_view WeaponBehaviour::ReloadState() const {
  if (HasCycledReload()) return arms_state::kReloadOpen;
  return HasAmmunition() ? std::string_view(arms_state::kReload) : arms_state::kReloadEmpty;
}

}  // namespace game
