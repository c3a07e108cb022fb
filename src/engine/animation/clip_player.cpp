/*
 * Plays a clip by wrapping it in a graph of one layer and one state for a GraphPlayer. Begin only
 * swaps in a new player; the next Animate binds the figure to it. Each frame then advances, poses
 * and delivers, in that order.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/graph_player.h"

namespace engine {

void ClipPlayer::PlayNamed(std::string_view name) {
  const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
  if (found != clips.end()) Begin(*found);
}

void ClipPlayer::Stop() { player.reset(); }

void ClipPlayer::WhenCreated() {
  for (const Asset<AnimationClip>& clip : clips) {
    if (!clip) continue;
    for (const AnimationClip::PoseTrack& track : clip->poses) figure.NoteRest(Object(), track.part);
  }
}

void ClipPlayer::WhenEnabled() {
  Animated::WhenEnabled();
  if (playsWhenEnabled) Play();
}

void ClipPlayer::Begin(const Asset<AnimationClip>& clip) {
  if (!clip) return;
  const AnimatorGraph::Layer layer{.states = {{.name = clip->name, .clip = clip}}};
  player = std::make_shared<GraphPlayer>(MakeAsset(AnimatorGraph{{layer}}));
  loops = clip->loops;
  bound = false;
}

void ClipPlayer::Animate(float seconds, bool /*posed*/) {
  if (!player) return;
  PoseNow();
  const std::shared_ptr<GraphPlayer> playing = player;
  if (!std::exchange(bound, true)) figure.Bind(playing->Plan(), Object());

  AnimatorParameters none;
  playing->Advance(seconds, none);
  // `playing` keeps the player alive past Stop, so the last pose is still shown, and a clip that a
  // listener begins is not stopped here.
  if (!loops && playing->StateTime(0) >= 1) Stop();
  playing->Show(figure, none);
  playing->Deliver(Object(), nullptr);
}

}  // namespace engine
