/*
 * Plays copies of Tween descriptions, a step further on each AdvanceAll. Play puts the copy in a
 * list that lasts one run and holds it by shared pointer; a handle has only a weak one, so it
 * outlives its tween harmlessly. Stopping just marks a tween, and AdvanceAll later takes it off
 * the list.
 */
#include "engine/core/tween.h"

#include <tweeny/easing.h>

#include "engine/core/clock.h"
#include "engine/core/run_local.h"

namespace engine {
namespace {

float Eased(Ease ease, float t) {
  return ease == Ease::Linear ? t : tweeny::easing::quadraticOutEasing::run(t, 0.f, 1.f);
}

}  // namespace

struct PlayingTween {
  Tween tween;
  size_t stage = 0;
  bool stageBegun = false;
  float elapsed = 0;  // in this stage
  std::function<void(float)> apply{};
  bool ended = false;

  bool IsPlaying() const {
    const auto lostItsTarget = [](const Tween::Stage& stage) { return stage.target.IsStale(); };
    // One lost target ends the whole tween, even if its stage is already over or still to come.
    return !ended && tween.owner && std::ranges::none_of(tween.stages, lostItsTarget);
  }

  void Advance() {
    elapsed += tween.realTime ? clocks::RealDelta() : clocks::Delta();
    while (stage < tween.stages.size() && !ended) {
      // Time left over passes to the next stage: with stages of 0.3 and 1 second and 0.35 elapsed,
      // the first gets its final 1 and the second starts 0.05 in.
      if (!AdvanceStage(tween.stages[stage])) return;
      ++stage;
    }
    // The next lap waits for the next frame, so that a loop with no duration cannot hang.
    stage = 0;
    ended |= !tween.looped;
  }

  // Whether the stage is over.
  bool AdvanceStage(const Tween::Stage& current) {
    const bool over = elapsed >= current.duration;
    Guarded(tween.owner.TryGet(), [&] {
      // `begin` runs once for a stage, at its first advance; a delay has none, so `apply` stays
      // null.
      if (!std::exchange(stageBegun, true) && current.begin) apply = current.begin();
      // A finished stage gets exactly 1, which also keeps a zero duration out of the division.
      if (apply) apply(over ? 1 : Eased(current.ease, elapsed / current.duration));
    });
    if (over) {
      elapsed -= current.duration;
      stageBegun = false;
      apply = nullptr;
    }
    return over;
  }
};

namespace {

RunLocal<std::vector<std::shared_ptr<PlayingTween>>> playing;

}  // namespace

bool TweenHandle::IsPlaying() const {
  const auto locked = tween.lock();
  return locked && locked->IsPlaying();
}

void TweenHandle::Stop() {
  if (const auto locked = tween.lock()) locked->ended = true;
}

Tween& Tween::Then(Stage stage) {
  stages.push_back(std::move(stage));
  return *this;
}

Tween& Tween::Value(float from, float to, float duration, std::function<void(float)> apply, Ease ease) {
  const auto move = [=](float t) { apply(std::lerp(from, to, t)); };
  return Then({.duration = duration, .ease = ease, .begin = [move] { return move; }});
}

Tween& Tween::Delay(float seconds) { return Then({.duration = seconds}); }

Tween& Tween::Call(std::function<void()> call) {
  return Value(0, 0, 0, [call = std::move(call)](float) { call(); });
}

Tween& Tween::InRealTime() {
  realTime = true;
  return *this;
}

Tween& Tween::Looped() {
  looped = true;
  return *this;
}

TweenHandle Tween::Play() { return TweenHandle(playing->emplace_back(std::make_shared<PlayingTween>(*this))); }

void Tween::StopAll() {
  for (const auto& tween : *playing) tween->ended = true;
}

void Tween::AdvanceAll() {
  // The count is taken first, so a tween played by a callback waits for the next call. The list
  // may grow meanwhile; the tween itself does not move.
  for (size_t i = 0, count = playing->size(); i < count; ++i) {
    PlayingTween& tween = *(*playing)[i];
    if (tween.IsPlaying()) tween.Advance();
  }
  std::erase_if(*playing, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace engine
