/*
 * Redraws the beam after movement, up to the first hit or 500 units ahead, until its time on show
 * runs out.
 */
#include "sandbox/tools/laser.h"

#include "engine/physics/physics.h"
#include "engine/render/lines.h"

namespace game {
namespace {

constexpr float kShowTime = 0.3f;
constexpr float kLengthIntoNothing = 500;

}  // namespace

void Laser::WhenStarted() { lr = Get<LineRenderer>(); }

void Laser::EachFrame() {
  time += clocks::RealDelta();
  // Enabling the object again sets time back to 0, so it can be reused.
  if (time > kShowTime) Object().SetActive(false);
}

void Laser::AfterMovement() {
  const Ray ray{Position(), Object().Forward()};
  const std::optional<RayHit> hit = physics::CastRay(ray);
  lr->points = {ray.origin, hit ? hit->point : ray.At(kLengthIntoNothing)};
}

}  // namespace game
