#pragma once

#include "app/game.h"

namespace engine {
class Renderer;
}

namespace game {

class CombatActorBase;

// Lets the player see and hear what happens to an actor: it flashes when it is hurt, and has effects for its death.
// While nothing shows, it rests until it is told of a change.
class ActorFeedback : public Component {
 public:
  Ref<Renderer> figure;
  Refs<SceneObject> deathFx;  // active while it is dead

  // Its hit points have changed, or it has died or been raised.
  void ShowChange() { BringBack(Callback::AfterMovement); }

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
