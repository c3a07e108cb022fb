#pragma once

#include "app/game.h"

// The rules that burning things share: actors, building pieces and cars.
namespace game::burning {

inline constexpr float kIgnitionPoints = 50;  // touches of flame before a thing catches fire
inline constexpr float kTickTime = 0.5f;      // scaled seconds
inline constexpr float kTickDamage = 10;
inline constexpr float kBurnOutTime = 5;  // after this long a fire tries to put itself out

// The colliders of fire patches and standing fires that are near enough to keep a thing at this point alight.
Refs<Collider> FiresNear(Vec3 point);

// Hides a fire effect and shows its steam, which starts as its first child and is moved out to stay in view.
// `steamFx` remembers the steam from one call to the next.
void TurnToSteam(SceneObject& fireFx, Ref<SceneObject>& steamFx);

}  // namespace game::burning
