#pragma once

#include "app/game.h"

namespace game::Tolvane::Karvesk::Legacy {

// Knocks down a target, sets off a barrel or punctures a gas tank, as the object's tag says. Gives whether it was one.
bool HitRangeProp(SceneObject& object);

// An explosion's effect on everything near it but the player.
struct Blast {
  Vec3 center;
  float radius;
  float force;  // on a body, once for each of its colliders

  // Throws bodies and hits range props. Gives the objects of the colliders that it reached.
  Refs<SceneObject> Detonate() const;
};

}  // namespace game::Tolvane::Karvesk::Legacy
