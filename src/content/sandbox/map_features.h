#pragma once

#include "content/kit/content.h"

// What maps hold of the sandbox. A position is on the ground, and a heading is in degrees to the right of +Z.
namespace content {

// Equips the gun of an inventory slot (0 to 4, or 6 for the bazooka), once. The bazooka is a reward for an ad.
SceneObject& AddWeaponPickup(Scene& scene, int slot, Vec3 position, float heading = 0);

// A ring of stones 2 m across, with log seats 2.4 m to either side. Water puts it out.
SceneObject& AddCampFire(Scene& scene, Vec3 position, float heading = 0);

// A deck 4 m square and 0.3 m thick that shuttles between `position` and `travel` from there, which is turned by the
// heading. Gives the deck.
SceneObject& AddMovingPlatform(Scene& scene, Vec3 position, float heading = 0, Vec3 travel = {0, 6, 0});

// A board on a post 3 m high, which turns so that it can always be read.
SceneObject& AddTurningSign(Scene& scene, std::string text, Vec3 position, float heading = 0);

// A little camera drone that takes off from `position`, and hovers by its target, watching it.
SceneObject& AddWatchDrone(Scene& scene, SceneObject& target, Vec3 position, float heading = 0);

}  // namespace content
