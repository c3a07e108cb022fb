#pragma once

#include "player/services/service_locator.h"

namespace game {

class CharacterBehaviour;

class IGameModeService : public IGameService {
 public:
  virtual Ref<CharacterBehaviour> GetPlayerCharacter() = 0;
};

// Finds the player when it is first asked, and again whenever that one has been destroyed.
class GameModeService : public IGameModeService {
 public:
  Ref<CharacterBehaviour> GetPlayerCharacter() override;

 private:
  Ref<CharacterBehaviour> playerCharacter;
};

// As the registered game mode knows it.
Ref<CharacterBehaviour> PlayerCharacter();

}  // namespace game
