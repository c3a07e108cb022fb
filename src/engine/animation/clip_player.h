#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/figure.h"

namespace engine {

class GraphPlayer;

// Plays one clip at a time on the objects under it, and leaves its last pose, seen or not. Disabling it stops it.
class ClipPlayer : public Animated {
 public:
  std::vector<Asset<AnimationClip>> clips;  // the first is the default
  bool playsWhenEnabled = false;

  explicit ClipPlayer(std::vector<Asset<AnimationClip>> clips = {}) : clips(std::move(clips)) {}

  // From the start.
  void Play() { Begin(ElementOr(clips, 0)); }
  // A name that it does not know changes nothing.
  void PlayNamed(std::string_view name);
  void Stop();
  bool IsPlaying() const { return player != nullptr; }

 protected:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

 private:
  void Begin(const Asset<AnimationClip>& clip);
  void Animate(float seconds, bool posed) override;

  Figure figure;
  std::shared_ptr<GraphPlayer> player;  // shared with a frame in which a listener may replace it
  bool bound = false;
  bool loops = false;
};

}  // namespace engine
