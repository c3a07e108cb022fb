#pragma once

#include "content/kit/content.h"

namespace content {

// A canvas that stands in the world, a centimetre to the unit, and is read by someone who looks along its forward.
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position);

struct Notice {
  std::string title;
  std::string text;  // two short lines at most
  Color color = palette::kPine;
};

// A board 3 m wide under a little roof. It is read by someone who looks along the heading.
SceneObject& AddNoticeBoard(Scene& scene, const Notice& notice, Vec3 position, float heading);

}  // namespace content
