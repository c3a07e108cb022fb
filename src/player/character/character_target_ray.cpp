/*
 * Moves the marker to the height of whatever a downward ray hits, and leaves it in place without a
 * hit.
 */
#include "player/character/character_target_ray.h"

#include "engine/physics/physics.h"

namespace game {

void CharacterTargetRay::EachFrame() {
  const Vec3 origin = Position();
  if (const auto hit = physics::CastRay({origin, kDown}, raycastDistance, {checkLayer})) {
    targetObj->SetPosition({origin.x, hit->point.y, origin.z});
  }
}

}  // namespace game
