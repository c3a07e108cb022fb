#pragma once

#include <string>

#include "combat/damage/health_modifier.h"
#include "content/space/space.h"

namespace content::space {

inline constexpr LayerMask kShotLayers = kRayLayers & ~LayerMask::Of(layer::kBoarding);

// What guns and launchers fire. The names must differ, since pools go by them.

struct BoltDesign {
  std::string name;
  Color color;
  float hullDamage = 10, shieldDamage = 10;
  float speed = 700;  // m/s
  float range = 1000;
  float radius = 0.28f, length = 16;
  bool solid = false;  // a shell that physics moves, instead of a bolt of light
};

struct MissileDesign {
  std::string name;
  Color color;
  float damage = 120;     // of its blast
  float blastReach = 24;  // metres
  float speed = 280;      // m/s
  float size = 1;         // 1 is 2.4 m long
};

SceneObject& Bolt(const BoltDesign& design);
SceneObject& GuidedMissile(const MissileDesign& design);

// Whatever is not a shield takes the hull's damage.
HealthModifier ShotDamage(Asset<HealthModifierType> type, float hullDamage, float shieldDamage);

}  // namespace content::space
