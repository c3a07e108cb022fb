#pragma once

#include "app/game.h"

namespace engine {
class Renderer;
}

namespace game {

class CombatActorBase;

// Lets the player see and hear what happens to an actor: it flashes when it is hurt, and has effects for its death.
class ActorFeedback : public Component {
 public:
  Ref<Renderer> figure;
  Refs<SceneObject> deathFx;  // active while it is dead

 protected:
  void WhenCreated() override;
  void AfterMovement() override;

 private:
  void Flash();

  Ref<CombatActorBase> actor;
  float shownHp = 0;
  float flash = 0;  // 0..1
  bool shownDead = false;
};

}  // namespace game
