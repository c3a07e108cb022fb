#pragma once

#include "engine/scene/scene_object.h"

namespace engine::physics {

// The true pose of an object after each of the last two steps, while the object itself may show one in between. It
// tells the poses that it gave the object from those that the game did.
class PoseTrack {
 public:
  enum class History { Keep, Clear };

  Pose current, previous;

  void Reset(const SceneObject& object);
  // Adopts the position or rotation that the game gave the object, and says whether there was one.
  bool Follow(const SceneObject& object, History history) {
    return object.PoseVersion() != shownVersion && Adopt(object, history);
  }
  // The object has just been moved by `offset`, and its past goes with it.
  void Carry(const SceneObject& object, Vec3 offset);
  // Poses the object `fraction` of the way from previous to current, unless it is there already.
  void Show(SceneObject& object, float fraction);

 private:
  bool Adopt(const SceneObject& object, History history);
  void NoteShown(const SceneObject& object);

  Pose asked, shown;  // they differ by the rounding on the way through the parents
  uint32_t shownVersion = 0;
};

}  // namespace engine::physics
