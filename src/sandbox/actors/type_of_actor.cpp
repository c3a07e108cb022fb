/*
 * Lists whom each side attacks; Player and Allias share the last case, so neither attacks the
 * other.
 */
#include "sandbox/actors/type_of_actor.h"

namespace game {

std::vector<TypeOfActor> FoesOf(TypeOfActor side) {
  using enum TypeOfActor;
  if (side == Vrelliks) return {Player, Allias, Enemies};
  if (side == Enemies) return {Player, Allias, Vrelliks};
  return {Vrelliks, Enemies};
}

}  // namespace game
