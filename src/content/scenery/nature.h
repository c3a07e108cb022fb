#pragma once

#include <functional>
#include <optional>

#include "content/kit/model.h"

namespace content {

enum class Wild { Oak, Blossom, Pine, Bush, Flowers, Cactus, Boulder, RedBoulder };

// Standing on the origin.
Model WildModel(Wild kind);

// Trunks and boulders are solid. Copies of a kind are drawn together.
SceneObject& AddWild(SceneObject& parent, Wild kind, Vec3 position, float scale = 1);

// Tries `count` places in the square that reaches this far from the origin, and puts one of the kinds wherever
// `ground` gives a height. The same seed gives the same wood.
void Scatter(Scene& scene, const std::vector<Wild>& kinds, int count, float reach, int seed,
             const std::function<std::optional<float>(Vec2 place)>& ground);

// A ring of hills, with mountains behind them, to close the view. They are not solid.
void AddHorizon(Scene& scene, float radius, Color hills = palette::kLeaf);

// Level ground at that height as far as the eye can see, mown in squares within `lawnReach` of the origin.
SceneObject& AddMeadow(Scene& scene, float lawnReach, float height = 0);

}  // namespace content
