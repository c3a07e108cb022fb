/*
 * Registers the footstep sets, then the scene, whose walker comes first because screens and course
 * are wired to it.
 */
#include "content/trail/trail.h"

#include "content/trail/trail_sounds.h"

namespace content {

void InstallTrail() {
  trail::RegisterSteps();
  scenes::Register("Trail", [](Scene& scene) {
    SceneObject& walker = trail::AddWalker(scene, kZero);
    trail::AddScreens(scene, walker);
    trail::AddValley(scene);
    trail::AddCourse(scene, walker);
  });
}

}  // namespace content
