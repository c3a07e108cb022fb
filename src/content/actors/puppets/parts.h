#pragma once

#include "content/kit/model.h"

// The painted pieces that actors are carved from. Faces look along +Z.
namespace content::actors {

using namespace palette;

Model Orb(float radius, Color color, int sides = 8);
// An ellipsoid.
Model Blob(Vec3 radii, Color color, int sides = 12);
// Its edges are well rounded.
Model Block(Vec3 size, Color color);
// Sharp-edged, and cheap: for small things.
Model Slab(Vec3 size, Color color);
Model Drum(float radius, float height, Color color, int sides = 10);
// A disc that faces forward.
Model Coin(float radius, float thickness, Color color, int sides = 8);
Model Hoop(float radius, float thickness, Color color, int sides = 10);
// Turned from (radius, y), bottom first.
Model Vase(const std::vector<Vec2>& profile, Color color, int sides = 12);
// Cut from a side view, (z, y).
Model Fin(const std::vector<Vec2>& outline, float width, Color color);
Model Bar(Vec3 from, Vec3 to, float radius, Color color);
Model Spike(Vec3 from, Vec3 to, float radius, Color color, float tipRadius = 0);
// Bends through the points, and narrows to `tipRadius`.
Model Horn(const std::vector<Vec3>& points, float radius, Color color, float tipRadius = 0);
Model Leaf(Vec3 from, Vec3 to, float width, Color color);

// Copies of `piece`, which points up, spread evenly over an ellipsoid. Only those whose outward direction lies within
// `reach` degrees of `side` are kept.
Model Studded(Vec3 radii, const Model& piece, int count, Vec3 side = kUp, float reach = 180);
// A spot of paint, for Studded.
Model Dab(float radius, Color color);

enum class Mood { Calm, Cross, Keen, Sleepy, Dizzy };

Model Eye(float radius, Color iris = kInk, Color white = kSnow);
// A pair, of which `right` is the centre of one. Brows or lids in `skin` give the mood.
Model Eyes(Vec3 right, float radius, Mood mood, Color skin = kInk, Color white = kSnow);
// A ball of that radius with eyes and a nose, and room for a mouth 0.45 of it below the middle.
Model RoundHead(float radius, Color skin, Mood mood, Color brows);
// An open mouth with that many fangs.
Model Maw(float width, float height, int fangs);
Model Smile(float width, Color color = kInk);
Model Moustache(float width, Color color);
// A row along X that points up.
Model Teeth(float width, float height, int count);

Model Shoe(float length, Color color);
Model Paw(float radius, Color color, Color claws = kCream);
// Two-fingered, pointing down.
Model Pincer(float size, Color color);
Model Flame(float height);
// Lies flat.
Model SawBlade(float radius);

}  // namespace content::actors
