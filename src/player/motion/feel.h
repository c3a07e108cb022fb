#pragma once

#include "player/motion/motion_data.h"

namespace engine {
class Animator;
}

namespace game {

enum class Stance { Standing, Crouching, Aiming, Running };

// As the arms' animator has it. Running comes before aiming, and aiming before crouching.
Stance StanceOf(const Animator& animator);

// How the camera, or the thing in hand, moves in each stance.
struct Feel {
  FeelState standing{}, crouching{}, aiming{}, running{};

  const FeelState& GetState(const Animator& animator) const;
};

struct FeelPreset {
  Asset<Feel> cameraFeel{}, itemFeel{};
};

// Holds the character's preset for its motions.
class FeelManager : public Component {
 public:
  Asset<FeelPreset> preset;

  // Null without a preset, or without a feel of that type.
  const FeelState* StateFor(MotionType motionType, const Animator& animator) const;
};

}  // namespace game
