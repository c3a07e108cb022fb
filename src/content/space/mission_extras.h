#pragma once

#include <string>

#include "combat/vehicles/vehicle.h"
#include "content/space/space.h"

namespace game::Ulvard::Terrolan {
class Damageable;
class GimbalControls;
}  // namespace game::Ulvard::Terrolan

namespace content::space {

// The small things that furnish the mission. All of them move with the floating origin.

SceneObject& AddFloatingRoot(Scene& scene, std::string name, Vec3 position = {}, Vec3 angles = {});
// Its colliders take shots, and at no health it explodes and is switched off.
Damageable& MakeDestructible(SceneObject& object, float health, float explosionSize);

// A drone to warm the guns on. Shot down, it comes back, and its post shows how long that will take.
SceneObject& AddPracticeDrone(Scene& scene, Vec3 position);
// Scraps of hull of all sizes, within `radius` of `center`, each drifting its own way.
SceneObject& AddDebris(Scene& scene, Vec3 center, float radius, int count);
// A broken freighter that still burns and pops. Shot enough, it blows up and leaves its scraps.
SceneObject& AddWreck(Scene& scene, Vec3 position, Vec3 angles);
// A shimmering column of light that marks where a pilot on foot can get in.
SceneObject& AddBoardingLight(SceneObject& parent, Vec3 position);

// Fades the scene in from black, behind a title that the space bar skips.
void AddOpeningFade(Scene& scene, std::string title);
// Shows these only on a phone.
void ShowOnlyOnTouch(Scene& scene, Refs<SceneObject> touchControls);

}  // namespace content::space
