#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

struct FigurePose;
struct GraphPlan;

// The objects that clips move. It remembers each one's rest pose from when it was first bound, whatever plays later.
class Figure {
 public:
  // Finds the plan's parts under `root`. Those of the plan before it stay as they are.
  void Bind(const GraphPlan& plan, SceneObject& root);
  // Takes a part's rest pose now, ahead of binding it.
  void NoteRest(SceneObject& root, const std::string& part) { RestOf(root, part); }
  // Null when it is missing.
  SceneObject* Part(int index) const { return parts[index].rest.object.TryGet(); }

  // Writes the channels that the bound plan keys, and no others.
  void Show(const FigurePose& pose) const;
  void ReturnToRest() const;

 private:
  struct Rest {
    Ref<SceneObject> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct BoundPart {
    Rest rest;
    bool moves, turns, scales;
  };

  Rest RestOf(SceneObject& root, const std::string& part);

  std::vector<Rest> rests;
  std::vector<BoundPart> parts;
};

}  // namespace engine
