#pragma once

#include <cstdint>

namespace game {

// The side that an actor is on.
enum class TypeOfActor : int32_t {
  Player,    // among the sides to attack, it stands for the player's target point
  Vrelliks,  // monsters, whose bodies vanish
  Allias,
  Enemies,
};

}  // namespace game
