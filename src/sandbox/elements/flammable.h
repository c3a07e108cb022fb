#pragma once

#include "sandbox/elements/burning.h"

namespace game {

// Anything that fire sets alight: an actor, a building piece or a car, each a component that is also Flammable.
// Touches of flame wear down its `burnHp`; with none left it catches fire, shows `fireFx` and burns in ticks, until
// water puts it out or it has burnt long enough away from any fire to go out by itself. Each says what a tick does.
class Flammable {
 public:
  // Whether a car is also recognised by a part of it.
  enum class Cars { ByRoot, ByAnyPart };

  float burnHp = burning::kIgnitionPoints;  // touches of flame left before it catches fire
  bool burned = false;                      // on fire
  Ref<SceneObject> fireFx;                  // inactive; its first child is the steam

  // What fire and water take a touched object for: an actor, a building piece, a car, or with none of these, nothing.
  static Ref<Flammable> Of(const SceneObject& object, Cars cars);

  // One touch of flame.
  void Burn();
  // Fails while it stands in a fire.
  bool PutOutFire();

 protected:
  virtual ~Flammable() = default;

  // One tick of fire: as it catches, then every tick for as long as it burns.
  virtual void TakeFire() = 0;
  // As it catches, before its flames show, and after each tick's wait while it may still be burning.
  virtual void WhileBurning() {}
  // Once it is put out, by water or by itself.
  virtual void WhenPutOut() {}

 private:
  Routine Burning();
  Component& Owner() { return dynamic_cast<Component&>(*this); }

  float fireWait = 0;  // seconds alight since it last tried to go out
  Ref<SceneObject> steamFx;
  RoutineHandle fire;
};

}  // namespace game
