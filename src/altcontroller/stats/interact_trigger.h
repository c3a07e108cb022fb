#pragma once

#include "app/game.h"
#include "engine/physics/collider.h"

namespace game {

// Announces that something with a certain tag has entered the trigger volume beside it.
class InteractTrigger : public Component {
 public:
  std::string tagInteractor{tag::kPlayer};
  Signal<> Events;

 protected:
  void WhenOverlapBegins(Collider& other) override {
    if (other.Object().tag == tagInteractor) Events.Raise();
  }
};

}  // namespace game
