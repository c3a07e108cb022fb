#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/pointing/shortcuts.h"

namespace engine::ui {

// Which control the keyboard and the gamepad are on. Each open FocusScope remembers its own.
class Focus {
 public:
  void Open(FocusScope& scope);
  void Close(FocusScope& scope);
  // The object of the latest one; empty when none is open.
  Ref<SceneObject> OpenScope() const;

  Ref<SceneObject> Focused() const;
  void SetFocused(Ref<SceneObject> object);
  // It is not drawn for a player who points.
  bool IsShownOn(const SceneObject& object) const;
  bool Holds(const SceneObject& object) const { return finger.Holds(object); }

  // `keyTaken` when a Shortcut has answered this frame's press.
  void Update(bool keyTaken);

 private:
  struct Level {
    Ref<FocusScope> scope;
    Ref<SceneObject> focused;
  };

  void KeepOnAControl();
  void Steer();
  void Move(Vec2 direction);
  void Submit(bool keyTaken);

  std::vector<Level> levels{Level{}};  // the first has no scope
  PointerTrack finger{kFocusPointer};
  Vec2 heldDirection{};
  float untilRepeat = 0;  // real seconds
};

}  // namespace engine::ui
