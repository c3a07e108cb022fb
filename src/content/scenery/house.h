#pragma once

#include "content/kit/model.h"

namespace content {

// A house that can be walked into, with open windows. Its door is in the wall that faces its heading.
struct House {
  enum class Roof { Terrace, Gable };  // outside stairs lead to a terrace

  Color walls = palette::kCream;
  Color trim = palette::kCherry;
  Roof roof = Roof::Gable;
  int bays = 3;  // windows along the front and the back; the middle one in front is the door
  int storeys = 1;
};

SceneObject& AddHouse(Scene& scene, const House& house, Vec3 position, float heading);

// An open tower with a deck 6 m square at that height, and no way up on foot.
SceneObject& AddLookout(Scene& scene, Vec3 position, float height);

}  // namespace content
