#pragma once

#include "content/kit/content.h"

// What maps hold for the player. A position is on the ground, and a heading is in degrees to the right of +Z.
namespace content {

// Refills the jetpack, once.
SceneObject& AddJetpackPickup(Scene& scene, Vec3 position, float heading = 0);

// A counter at `position`, and ahead of it targets, barrels and gas tanks before a back wall. It needs level ground
// 12 m wide, from 2 m behind the counter to 24 m ahead of it.
SceneObject& AddShootingRange(Scene& scene, Vec3 position, float heading = 0);

// A ring 4 m across that leads to the scene "Trail". It is entered along the heading, from either side.
SceneObject& AddPortal(Scene& scene, Vec3 position, float heading = 0);

}  // namespace content
