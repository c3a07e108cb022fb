#pragma once

#include <vector>

#include "engine/ui/pointing/pointer_track.h"

namespace engine::input {
struct ControlPath;
}

namespace engine::ui {

inline constexpr int kFocusPointer = kMousePointer - 1;

// Gives each Shortcut a finger of its own while its key is held.
class Shortcuts {
 public:
  Refs<Shortcut> running;

  // Only those within `scope` work, when there is one. Says whether one took a key in this frame.
  bool Update(Ref<SceneObject> scope);
  bool Holds(const SceneObject& object) const;

 private:
  struct Hold {
    Ref<Shortcut> shortcut;
    const input::ControlPath* key;
    PointerTrack finger;
    float wait;  // real seconds until the finger lands
    bool ended = false;
  };

  std::vector<Hold> NewHolds(Ref<SceneObject> scope) const;
  void Continue(Hold& hold, Ref<SceneObject> scope);
  void Tap(Hold& hold);

  std::vector<Hold> holds;
};

}  // namespace engine::ui
