/*
 * The fuel level changes only through one setter, which also redraws the bar if there is one; a
 * pickup touched by something with health fills the tank and then destroys itself.
 */
#include "player/movement/jetpack.h"

#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "player/character/character_health.h"

namespace game {

void JeckPackBahavior::SetFuel(float level) {
  fuel = level;
  if (fuelBar) fuelBar->fillAmount = fuel;
}

void JeckPackHolder::WhenOverlapBegins(Collider& other) {
  if (other.Get<CharacterHealth>()) TakeJeckpack();
}

void JeckPackHolder::TakeJeckpack() {
  JeckPackBahavior::Instance()->SetFull();
  Taken.Raise();
  Object().Destroy();
}

}  // namespace game
