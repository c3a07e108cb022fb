#pragma once

#include "app/game.h"

// How the player's weapons find the actor that they harm. An object that passes both rules takes both hits.
namespace game::weapon_hits {

enum class Lookup { OnObject, InParents };

// Something tagged as an enemy hurts its actor, if that is a monster or an enemy.
void ApplyTagRule(SceneObject& hit, float damage, Lookup lookup);
// A limb hurts its actor whatever the side, and makes it flinch.
void ApplyLayerRule(SceneObject& hit, float damage);

}  // namespace game::weapon_hits
