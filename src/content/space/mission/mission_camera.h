#pragma once

#include "combat/camera/vehicle_camera.h"
#include "content/space/space.h"
#include "engine/scene/scenes.h"

namespace content::space {

// Gives `rig` a gimbal for looking around and, under that, the main camera with its ears, which it gives back.
Camera& AddRigCamera(SceneObject& rig);

// The rig that follows the player's vehicle under the heavens, shakes with the rumble, streams dust, and circles the
// wreck. Call it after AddCombatManagers.
VehicleCamera& AddMissionCamera(Scene& scene);

// The component of that kind on one of the roots of a scene that is being built.
template <class T>
T& OnRoots(Scene& scene) {
  Ref<T> found;
  for (SceneObject& root : Alive(scene.Roots())) {
    if (!found) found = root.Get<T>();
  }
  return *found;
}

}  // namespace content::space
