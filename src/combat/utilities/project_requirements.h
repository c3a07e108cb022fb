#pragma once

#include <string>

#include "combat/combat.h"

namespace game::Ulvard::Mirovane {

// Describes an input axis that the space scenes rely on, for tools that set a project up.
struct MRVRequiredInputAxis {
  enum class AxisType { KeyOrMouseButton, MouseMovement, JoystickAxis };

  std::string axisName = "Horizontal";
  std::string negativeButton = "left", positiveButton = "right";
  std::string altNegativeButton = "a", altPositiveButton = "d";
  float gravity = 3;
  float dead = 0.001f;
  float sensitivity = 3;
  bool snap = true;
  bool invert = false;
  AxisType axisType = AxisType::KeyOrMouseButton;
  int axis = 0;
  int joyNum = 0;
};

// Describes a layer that the space scenes rely on, for the same tools.
struct MRVRequiredLayer {
  std::string layerName;
};

}  // namespace game::Ulvard::Mirovane
