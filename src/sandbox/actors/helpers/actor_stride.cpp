#include "sandbox/actors/helpers/actor_stride.h"

#include "engine/animation/animator.h"
#include "sandbox/actors/actor_animation.h"

namespace game {
namespace {

constexpr float kFollowRate = 18;     // per second
constexpr float kFastestPace = 2.5f;  // anything faster is a throw or a jump
constexpr float kStandingPace = 0.01f;

}  // namespace

void ActorStride::WhenStarted() {
  animator = Get<Animator>();
  lastPosition = Position();
}

void ActorStride::EachFrame() {
  if (!animator->IsEnabled()) return;
  const Vec3 moved = Position() - std::exchange(lastPosition, Position());
  const float drawnDistance = drawnSpeed * Object().LocalScale().z * clocks::Delta();
  const float measured = std::min(Ratio(Length(Vec2{moved.x, moved.z}), drawnDistance), kFastestPace);
  pace = Lerp(pace, measured, kFollowRate * clocks::Delta());
  animator->SetFloat(actor_animation::kPace, pace < kStandingPace ? 0 : pace);
  animator->SetFloat(actor_animation::kTempo, std::max(pace, actor_animation::kFullStridePace));
}

}  // namespace game
