#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time on the objects under it, and leaves its last pose.
class ClipPlayer : public Component {
 public:
  std::vector<Asset<AnimationClip>> clips;  // the first is the default
  bool playsWhenEnabled = false;
  bool realTime = false;

  explicit ClipPlayer(std::vector<Asset<AnimationClip>> clips = {});

  // From the start.
  void Play();
  void PlayNamed(std::string_view name);
  void Stop();
  bool IsPlaying() const;
};

}  // namespace engine
