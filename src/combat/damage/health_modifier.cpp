/*
 * Finds what a modifier deals to one kind of health, an override going before the default.
 */
#include "combat/damage/health_modifier.h"

namespace game::Ulvard::Terrolan {
namespace {

// The first matching entry wins, even at 0: with a default of 100 and an override of 0 for
// shields, shields get 0 and hulls 100.
float ValueFor(const Asset<HealthType>& healthType, const std::vector<HealthModifierValue>& overrides,
               float otherwise) {
  const auto found = std::ranges::find(overrides, healthType, &HealthModifierValue::healthType);
  return found == overrides.end() ? otherwise : found->value;
}

}  // namespace

float HealthModifier::GetDamage(const Asset<HealthType>& healthType) const {
  return ValueFor(healthType, damageOverrideValues, defaultDamageValue);
}

float HealthModifier::GetHealing(const Asset<HealthType>& healthType) const {
  return ValueFor(healthType, healingOverrideValues, defaultHealingValue);
}

}  // namespace game::Ulvard::Terrolan
