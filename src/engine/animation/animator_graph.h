#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/asset.h"

namespace engine {

class Animator;

// The hashed name of a parameter or a state; texts convert to it.
struct AnimatorName {
  uint32_t hash = 2166136261u;

  constexpr AnimatorName() = default;
  constexpr AnimatorName(std::string_view text) {
    for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  }
  constexpr AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}
  AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}

  bool operator==(const AnimatorName&) const = default;
};

// Told when an animator enters and leaves a state. Each animator has its own copy.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void WhenEntered(Animator&, int /*layer*/) {}
  virtual void WhenLeft(Animator&, int /*layer*/) {}
};

// The controller of an Animator: layers of states, and the transitions between them. Parameters need no declaring;
// they start at 0, and belong to the animator.
struct AnimatorGraph {
  struct BlendPoint {
    float at;
    Asset<AnimationClip> clip;
  };

  struct State {
    std::string name;             // "Group.Name" also answers to "Name"
    Asset<AnimationClip> clip{};  // with neither a clip nor a blend, the layers below show through
    std::string blendParameter{};
    std::vector<BlendPoint> blend{};  // in order
    float speed = 1;
    std::string speedParameter{};  // a float that multiplies the speed
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours{};
  };

  struct Test {
    enum class Kind { Trigger, IsTrue, IsFalse, Above, Below, Equals };

    AnimatorName parameter;
    Kind kind = Kind::Trigger;
    float value = 0;
  };

  struct Transition {
    std::string from;  // "" is any state other than `to`
    std::string to;
    std::vector<Test> when{};
    std::optional<float> exitTime{};  // in lengths of the state's clip
    float fade = 0.1f;                // seconds
  };

  struct Layer {
    std::string name;
    std::vector<State> states{};  // it starts in the first
    std::vector<Transition> transitions{};
    float weight = 1;
    bool additive = false;
    std::vector<std::string> mask{};  // the parts that it may move; all when empty
  };

  std::vector<Layer> layers;
};

}  // namespace engine
