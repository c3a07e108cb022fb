#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct VectorKey {
  float time;  // seconds
  Vec3 value;
};

// Keyed movement of a tree of objects. A track names its part: the first object of that name under the player, or ""
// for the player's own. Tracks are relative to the part's rest pose (its local pose when the player woke), so one
// clip fits bodies of any proportions; a track whose part is missing is skipped. Keys are joined by smooth curves
// that do not overshoot.
struct AnimationClip {
  enum class Channel { Position, Angles, Scale };

  struct PoseTrack {
    std::string part;
    Channel channel;
    Curve x, y, z;
  };
  struct PropertyTrack {
    std::string part;
    std::function<void(SceneObject&, float)> apply;
    Curve curve;
  };
  struct ParameterTrack {
    std::string parameter;
    Curve curve;
  };
  struct Event {
    float time;
    std::string name;
    int argument = 0;
  };

  std::string name;
  float length = 1;  // seconds
  bool loops = false;
  std::vector<PoseTrack> poses{};
  std::vector<PropertyTrack> properties{};
  std::vector<ParameterTrack> parameters{};  // drive the animator's floats
  std::vector<Event> events{};

  // An offset from the rest position.
  AnimationClip& Move(std::string part, const std::vector<VectorKey>& keys);
  // Euler angles after the rest rotation.
  AnimationClip& Turn(std::string part, const std::vector<VectorKey>& keys);
  // A factor on the rest scale.
  AnimationClip& Scale(std::string part, const std::vector<VectorKey>& keys);
  // Anything else: an alpha, a colour, a light.
  AnimationClip& Drive(std::string part, std::function<void(SceneObject&, float)> apply, Curve curve);
  // Active while the curve is above one half.
  AnimationClip& Show(std::string part, Curve curve);
  AnimationClip& Raise(float time, std::string event, int argument = 0);
};

// Implemented by a component beside an Animator or a ClipPlayer. Each event arrives once, however long the frame was.
class AnimationListener {
 public:
  virtual void WhenAnimationEvent(const AnimationClip::Event& event) = 0;

 protected:
  ~AnimationListener() = default;
};

}  // namespace engine
