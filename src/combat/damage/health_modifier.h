#pragma once

#include <string>
#include <vector>

#include "combat/combat.h"
#include "engine/core/color.h"

namespace game::Ulvard::Terrolan {

// A kind of health, such as hull or shield, compared by identity.
struct HealthType {
  std::string name;  // stands for it in a named getter's argument
  Color m_Color = kWhite;
};

// A kind of source of damage or healing, compared by identity.
struct HealthModifierType {
  std::string name;
};

// One blow, or one dose of healing.
struct HealthChange {
  float amount = 0;
  Vec3 hitPoint{};
  Asset<HealthModifierType> healthModifierType{};
  Ref<SceneObject> damageSourceRootTransform{};
};

struct HealthModifierValue {
  Asset<HealthType> healthType;
  float value = 0;
};

// How much a weapon damages and heals each kind of health. The multipliers are for its owner to apply, if it wishes.
struct HealthModifier {
  Asset<HealthModifierType> healthModifierType{};
  float defaultDamageValue = 100;
  std::vector<HealthModifierValue> damageOverrideValues{};
  float damageMultiplier = 1;
  float defaultHealingValue = 0;
  std::vector<HealthModifierValue> healingOverrideValues{};
  float healingMultiplier = 1;

  float GetDamage(const Asset<HealthType>& healthType) const;
  float GetHealing(const Asset<HealthType>& healthType) const;
};

}  // namespace game::Ulvard::Terrolan
