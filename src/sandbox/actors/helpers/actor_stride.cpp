#include "sandbox/actors/helpers/actor_stride.h"

#include "engine/animation/animator.h"
#include "sandbox/actors/actor_animation.h"

namespace game {
namespace {

constexpr float kFollowRate = 18;     // per second
constexpr float kFastestPace = 2.5f;  // anything faster is a throw or a jump
constexpr float kStandingPace = 0.01f;
constexpr float kStillPace = 1e-30f;  // any pace that it measures afterwards makes this as good as nothing

}  // namespace

void ActorStride::WhenStarted() {
  animator = Get<Animator>();
  lastPosition = Position();
  WatchMovement();
}

void ActorStride::EachFrame() {
  if (!animator->IsEnabled()) return;
  const Vec3 moved = Position() - std::exchange(lastPosition, Position());
  const float drawnDistance = drawnSpeed * Object().LocalScale().z * clocks::Delta();
  const float measured = std::min(Ratio(Length(Vec2{moved.x, moved.z}), drawnDistance), kFastestPace);
  pace = Lerp(pace, measured, kFollowRate * clocks::Delta());
  animator->SetFloat(actor_animation::kPace, pace < kStandingPace ? 0 : pace);
  animator->SetFloat(actor_animation::kTempo, std::max(pace, actor_animation::kFullStridePace));
  // Standing still, it would only write the same again until it is moved.
  if (pace < kStillPace && moved == kZero) PassOver(Callback::EachFrame);
}

}  // namespace game
