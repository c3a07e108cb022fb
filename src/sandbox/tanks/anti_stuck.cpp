/*
 * Eases the radius of a wheel collider towards its original size plus the depth to which the rays
 * of Penetration find something inside the rim.
 */
#include "sandbox/tanks/anti_stuck.h"

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "sandbox/tanks/tank.h"

namespace game {

void AntiStuckSystem::WhenCreated() {
  _wheelCollider = Get<WheelCollider>();
  orgRadius = _wheelCollider->radius;
  tController = GetInParents<Tank>()->Object();
}

void AntiStuckSystem::EachFrame() {
  if (!enable) return;
  _wheelCollider->radius = Lerp(_wheelCollider->radius, orgRadius + Penetration(), clocks::Delta() * correctionSpeed);
}

float AntiStuckSystem::Penetration() const {
  constexpr float kStraightAhead = 90;  // degrees from straight up
  const float radius = _wheelCollider->radius;
  const Quat steered = Rotation() * AngleAxis(_wheelCollider->steerAngle, kUp);
  const Vec3 hub = wheelModel->Position(), toSide = wheelModel->Right() * (wheelWidth / 2);

  float penetration = 0;
  for (int ray = 0; ray <= raysNumber; ++ray) {
    // With the default 36 and 180 degrees, the rays go from 0, straight up, through 90, ahead, to
    // 180, straight down, 5 degrees apart.
    const float angle = kStraightAhead + raysMaxAngle * (Ratio(ray, raysNumber) - 0.5f);
    const Vec3 direction = steered * AngleAxis(angle, kRight) * kUp;
    for (const Vec3& origin : {hub, hub + toSide, hub - toSide}) {
      const auto hit = physics::CastRay({origin, direction}, radius, {.triggers = Triggers::Ignore});
      // Depth is measured from the present radius: at 0.5 m, a hit 0.4 m away gives 0.1. The
      // tank's own parts do not count.
      if (hit && !hit->Object().IsWithin(tController)) penetration = std::max(penetration, radius - hit->distance);
    }
  }
  return penetration;
}

}  // namespace game
