/*
 * Takes the registered wheels through a step in two phases. FeelGround looks up each wheel's body,
 * casts its ray, records contact and drop, and rebuilds the list of mounted wheels. Drive then
 * walks that list one body at a time and hands awake vehicles to StepVehicle, so it must follow
 * FeelGround in the same step.
 */
#include "engine/physics/wheels/wheel_set.h"

#include "engine/physics/simulation/casts.h"
#include "engine/physics/wheels/vehicle_step.h"

namespace engine::physics {
namespace {

constexpr btScalar kLeastUpness = 0.2;  // of ground that can carry a wheel, along the body's Y
constexpr float kNoticeableDrop = 0.005f;

// Sets to zero what is not finite, and says whether there was any.
bool ClearBadControls(WheelCollider& wheel) {
  bool found = false;
  for (float* control : {&wheel.motorTorque, &wheel.brakeTorque, &wheel.steerAngle}) {
    // An infinite brake torque is let through as a full lock; NaN fails the comparison and is
    // cleared.
    if (IsFinite(*control) || (control == &wheel.brakeTorque && *control > 0)) continue;
    *control = 0;
    found = true;
  }
  return found;
}

}  // namespace

void WheelSet::FeelGround() {
  mounted.clear();
  for (WheelState* wheel : wheels) {
    if (ClearBadControls(wheel->wheel)) {
      log::Error("{}: refused a torque or steering angle that is not finite", wheel->wheel.Describe());
    }
    // Both angles are wrapped together, so that WorldPose never blends across the jump: after a
    // step from 350 to 370, the next starts with both at 10.
    wheel->previousAngle = wheel->angle = Wrap(wheel->angle, 360);
    wheel->body = NearestLiveBody(&wheel->wheel.Object());
    if (!wheel->body) {
      wheel->hit.reset();
      continue;
    }
    FeelGround(*wheel);
    mounted.push_back(wheel);
  }
  // Drive needs each body's wheels side by side. A stable sort also keeps them in the order they
  // were added, and so the order of solving.
  std::ranges::stable_sort(mounted, {}, [](const WheelState* wheel) { return wheel->body->serial; });
}

void WheelSet::FeelGround(WheelState& wheel) {
  BodyState& body = *wheel.body;
  const Path ray(Precise(wheel.Top()), Precise(-body.object->Up()).normalized(), wheel.Travel() + wheel.Radius());
  const Wanted solids{.layers = registry.rules.LayersMeeting(wheel.wheel.Object().Layer()), .triggers = false};
  const auto hit = FirstHit(registry.index, ray, solids, [&](const ColliderState& ground, const Path& rest) {
    const bool isOwn = ground.body == &body || body.Spares(ground);
    const std::optional<Meeting> meeting = isOwn ? std::nullopt : ground.shape.Pierce(rest);
    // The limit of 0.2 refuses faces tilted more than about 78 degrees from the body's up. Corner
    // divides by this same value, so it must stay well above zero.
    return meeting && -meeting->normal.dot(ray.direction) >= kLeastUpness ? meeting : std::nullopt;
  });

  // A hit at 0.5 with a radius of 0.35 gives a drop of 0.15; one nearer than the radius gives a
  // negative drop, which is the bump stop.
  const float drop = hit ? static_cast<float>(hit->distance) - wheel.Radius() : wheel.Travel();
  // In the first step the previous drop equals the new one, so nothing seems to have moved.
  wheel.previousDrop = std::exchange(wheel.drop, drop).value_or(drop);
  const WheelHit before = wheel.hit.value_or(WheelHit{});
  wheel.hit.reset();
  if (hit) {
    wheel.hit = {hit->collider->collider, Rounded(hit->point), Rounded(hit->normal)};
    const Vec3 axle = body.object->Rotation() * AngleAxis(wheel.wheel.steerAngle, kUp) * kRight;
    // At right angles to both axle and normal, so it lies in the ground's plane and follows the
    // steering.
    wheel.hit->forward = Normalized(Cross(axle, wheel.hit->normal));
    wheel.hit->sideways = Cross(wheel.hit->normal, wheel.hit->forward);
    // The old load survives the reset because Corner starts its spring from it.
    wheel.hit->force = before.force;
  }

  const BodyState* ground = hit ? hit->collider->body : nullptr;
  const bool groundMoves =
      ground && (ground->IsDriven() || ground->rigid.getLinearVelocity().length() > kNoticeableDrop);
  const bool disturbed = groundMoves || std::abs(drop - wheel.previousDrop) > kNoticeableDrop;
  // Motor torque has to exceed the brake's to wake the body, so a vehicle held on its brake can
  // sleep with the motor pulling.
  if (std::abs(wheel.wheel.motorTorque) > std::abs(wheel.wheel.brakeTorque) || (disturbed && !body.IsAwake())) {
    body.body.Wake();
  }
}

void WheelSet::Drive(btScalar seconds, btScalar gravity) {
  for (auto first = mounted.begin(); first != mounted.end();) {
    BodyState& body = *(*first)->body;
    const auto last = std::find_if(first, mounted.end(), [&](const WheelState* wheel) { return wheel->body != &body; });
    if (body.IsAwake()) {
      StepVehicle(body, {first, last}, seconds, gravity);
    } else {
      // Otherwise a wheel would keep reporting its old spin while the vehicle sleeps.
      for (WheelState* wheel : std::span(first, last)) wheel->spin = 0;
    }
    first = last;
  }
}

}  // namespace engine::physics
