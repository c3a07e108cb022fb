#pragma once

#include <optional>

#include "app/game.h"

namespace engine {
class CharacterController;
}

namespace game {

// Holds the player still while the app is in the background or an ad shows. It sits on the player's own object.
class PauseManager : public Component {
 public:
  static inline RunLocal<Ref<PauseManager>> Instance;

  void PauseApplication();
  // Shortly afterwards, puts the player back where the pause began and lets it move.
  void PlayApplication();

 protected:
  void WhenCreated() override { *Instance = this; }
  // A player who was dead or in a vehicle missed the return of the focus, and has been placed anew since.
  void WhenEnabled() override { Release(); }
  void WhenFocusChanges(bool focused) override { focused ? PlayApplication() : PauseApplication(); }

 private:
  Routine ResumeSoon();
  void Release();

  std::optional<Vec3> pos;  // only while paused
  Ref<CharacterController> characterController;
};

}  // namespace game
