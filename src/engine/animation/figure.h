#pragma once

#include <span>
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

  // One part's pose as Show writes it.
  struct Placing {
    SceneObject* object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    bool moves, turns, scales;
  };
  // Adds to `placings` what Show would write, and writes nothing: any thread may work it out while the scene stands
  // still. The objects must stay until the placings are written.
  void Place(const FigurePose& pose, std::vector<Placing>& placings) const;
  // Writes them in order, as Show does.
  static void Write(std::span<const Placing> placings);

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
