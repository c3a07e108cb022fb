#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The side that an actor is on.
enum class TypeOfActor : int32_t {
  Player,    // among the sides to attack, it stands for the player's target point
  Vrelliks,  // monsters, whose bodies vanish
  Allias,
  Enemies,
};

// The sides that an actor on this one attacks.
std::vector<TypeOfActor> FoesOf(TypeOfActor side);

}  // namespace game
