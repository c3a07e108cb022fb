/*
 * Turns the object towards its target each frame; the axis table follows Direction's order.
 */
#include "driving/common/look_at_component.h"

namespace game {

void LookAtComponent::EachFrame() {
  constexpr Vec3 Directions[] = {kUp, kDown, kLeft, kRight, kForward, kBack};
  if (LookAtTransform) Object().LookAt(LookAtTransform->Position(), Directions[static_cast<int>(UpWorld)]);
}

}  // namespace game
