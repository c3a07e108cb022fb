#pragma once

#include "content/kit/model.h"

// The pieces that guns are built from, in a weapon's own space.
namespace content::gun {

// A block between two heights and two depths, centred on X = 0.
Model Slab(float width, Vec2 heights, Vec2 depths, Color color, float bevel = 0.006f);
// A round bar along Z at that height.
Model Barrel(float radius, float height, Vec2 depths, Color color);
// The same, hollow, with a radius for each end.
Model Tube(Vec2 radii, float wall, float height, Vec2 depths, Color color);
// A side view of (z, y), given a width and chamfered edges.
Model Plate(const std::vector<Vec2>& outline, float width, Color color);
// Small marks that show on both sides of something that wide.
Model Vents(int count, float width, Vec3 first, float spacing, Vec2 size, Color color);
Model Stud(float width, float height, float depth, Color color);

// The grip that the right fist closes round, with a trigger and its guard.
Model PistolGrip(Color color);
// A notch whose ears, and a post whose tip, reach `sightLine`.
Model RearSight(float base, float sightLine, float depth);
Model FrontSight(float base, float sightLine, float depth);
// Its lens is at its origin.
Model LaserModule();

}  // namespace content::gun
