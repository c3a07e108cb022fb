/*
 * Keeps the player once found, and searches again only while the kept reference is empty, so
 * without a player each call searches.
 */
#include "player/services/game_mode_service.h"

#include "player/character/character_behaviour.h"

namespace game {

Ref<CharacterBehaviour> GameModeService::GetPlayerCharacter() {
  if (!playerCharacter) playerCharacter = Find<CharacterBehaviour>();
  return playerCharacter;
}

Ref<CharacterBehaviour> PlayerCharacter() {
  return ServiceLocator::Current().Get<IGameModeService>().GetPlayerCharacter();
}

}  // namespace game
