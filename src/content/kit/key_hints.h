#pragma once

#include "content/kit/screen.h"

namespace content {

struct KeyHint {
  std::string meaning;
  std::string key;         // paths, as for input::Read
  std::string padControl;  // may be empty
};

// A card in the bottom left corner, which names the keys or the gamepad's buttons, whichever the player used last.
SceneObject& AddKeyHints(SceneObject& panel, const std::vector<KeyHint>& hints);

}  // namespace content
