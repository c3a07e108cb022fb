#include "app/services/pause_manager.h"

#include "engine/physics/character_controller.h"
#include "player/character/character.h"

namespace game {

void PauseManager::PauseApplication() {
  StopRoutines();
  const Ref<Character> character = Character::Instance();
  if (!characterController) characterController = character->Get<CharacterController>();
  characterController->SetEnabled(false);
  pos = character->Position();
}

void PauseManager::PlayApplication() {
  StopRoutines();
  Start(ResumeSoon());
}

// Real seconds: the player lives on real time, and would stand frozen for long in slow motion, or for ever at a time
// scale of 0.
Routine PauseManager::ResumeSoon() {
  constexpr float kDelay = 0.2f;
  co_await RealSeconds(kDelay);
  if (pos) Object().SetPosition(*pos);
  Release();
}

void PauseManager::Release() {
  if (std::exchange(pos, std::nullopt)) characterController->SetEnabled(true);
}

}  // namespace game
