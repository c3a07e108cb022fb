#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

enum class Ease { Linear, OutQuad };

struct PlayingTween;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<PlayingTween> tween) : tween(std::move(tween)) {}

  bool IsPlaying() const;
  // Ends it without completing.
  void Stop();

 private:
  std::weak_ptr<PlayingTween> tween;
};

// A sequence of timed changes. It plays through deactivation, and ends without completing when its owner or a target
// is destroyed. Stages for scene objects are in engine/scene/motions.h.
//   Tween(*this).Then(ScaleTo(icon, kOne, 0.3f)).Delay(1).Call([this] { Hide(); }).InRealTime().Play();
class Tween {
 public:
  struct Stage {
    float duration = 0;
    Ease ease = Ease::OutQuad;
    // Called as the stage begins, to read where it starts from; returns what applies the eased progress.
    std::function<std::function<void(float)>()> begin;
    Ref<const Entity> target;
  };

  explicit Tween(const Entity& owner) : owner(owner) {}

  Tween& Then(Stage stage);
  Tween& Value(float from, float to, float duration, std::function<void(float)> apply, Ease ease = Ease::OutQuad);
  Tween& Delay(float seconds);
  // As the last stage, this is the completion callback.
  Tween& Call(std::function<void()> call);
  Tween& InRealTime();
  Tween& Looped();
  // It first moves when tweens next run, even if it has no duration.
  TweenHandle Play();

  static void StopAll();
  // The world's side.
  static void AdvanceAll();

 private:
  friend struct PlayingTween;

  Ref<const Entity> owner;
  std::vector<Stage> stages;
  bool realTime = false;
  bool looped = false;
};

}  // namespace engine
