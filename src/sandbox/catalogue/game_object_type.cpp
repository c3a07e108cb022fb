#include "sandbox/catalogue/game_object_type.h"

#include "engine/core/lists.h"

namespace game {
namespace {

#define GAME_OBJECT_TYPE(name) #name,
constexpr std::string_view kNames[] = {GAME_OBJECT_TYPES(GAME_OBJECT_TYPE)};
#undef GAME_OBJECT_TYPE
// The values are numbered as they always were: a new kind goes after the last.
static_assert(static_cast<int>(GameObjectType::UFO) == 100);

}  // namespace

std::string_view NameOf(GameObjectType type) {
  const int index = static_cast<int>(type);
  return engine::HasIndex(kNames, index) ? kNames[index] : std::string_view();
}

std::optional<GameObjectType> GameObjectTypeNamed(std::string_view name) {
  const int index = engine::IndexOf(kNames, name);
  if (index < 0) return std::nullopt;
  return static_cast<GameObjectType>(index);
}

std::string UnlockKey(GameObjectType type) { return std::string(NameOf(type)) + "Unlocked"; }

}  // namespace game
