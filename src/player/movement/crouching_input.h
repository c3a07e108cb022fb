#pragma once

#include "app/game.h"

namespace engine {
struct ActionContext;
}

namespace game {

class CharacterBehaviour;
class MovementBehaviour;

// Crouches while an input action is held, or else toggles with each press.
class CrouchingInput : public Component {
 public:
  Ref<CharacterBehaviour> characterBehaviour;
  Ref<MovementBehaviour> movementBehaviour;
  bool holdToCrouch = false;

  void Crouch(const ActionContext& context);

 protected:
  void EachFrame() override;

 private:
  bool MayAct() const;

  bool holding = false;
};

}  // namespace game
