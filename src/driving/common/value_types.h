#pragma once

#include <string>

namespace game {

// One layer, as a field that cannot be mistaken for a mask.
struct Layer {
  int value = 0;

  operator int() const { return value; }
};

// A scene, as a field that cannot be mistaken for any other text.
struct SceneField {
  std::string SceneName;

  operator const std::string&() const { return SceneName; }
};

}  // namespace game
