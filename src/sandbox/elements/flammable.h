#pragma once

#include "app/game.h"

namespace game {

class BurnableObject;
class CarController;
class CombatActorBase;

// What a touched object is to fire and water: an actor, a building piece, a car, or with all three empty, nothing.
struct Flammable {
  // Whether a car is also recognised by a part of it.
  enum class Cars { ByRoot, ByAnyPart };

  Ref<CombatActorBase> actor;
  Ref<BurnableObject> piece;
  Ref<CarController> car;

  static Flammable Of(const SceneObject& object, Cars cars);

  // One touch of flame.
  void Burn() const;
  // Puts it out if it is alight.
  void Douse() const;
};

}  // namespace game
