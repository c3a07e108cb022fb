#include "sandbox/catalogue/game_object_type.h"

#include "engine/core/lists.h"

namespace game {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
  "None", "Vexlor", "Banana", "Pirrow", "Tamsk", "Kelvir", "Pigeon", "Damuze", "Wobbet", "Felsk", "Norrip", "Cow",
  "Hesmor", "Quabbel", "Zint", "Lumbrix", "Yarrowick", "Bluvvin", "VexlorFire", "BananaWater", "PirrowFire",
  "TamskWater", "KelvirFire", "PigeonWater", "DamuzeFire", "WobbetFire", "FelskWater", "NorripFire", "CowWater",
  "HesmorWater", "QuabbelWater", "ZintFire", "LumbrixFire", "YarrowickWater", "BluvvinFire", "CarDrag", "CarDirt",
  "CarRace", "CarStock", "CarTruck", "CarBike", "AirBoard", "T72", "Hastrel", "Quenlot", "Caperon", "CameraMan",
  "Speakerman", "TitanSpeakerman", "TVMan", "TitanTVMan", "TVWomen", "SuperTitan", "TVLeady", "SpiderSpeaker",
  "ToiletDriver", "Vantus", "TV5", "GToilet", "ScientistToilet", "SimpleToilet", "ToiletCrab", "ToiletHelicopter",
  "ToiletGrizzard", "ToiletWoman", "FlameThrowe", "Octopus", "Stallker", "ToiletSaw", "ToiletBuzzSaw", "ToiletSkull",
  "BaseWall", "BalconyRailing", "BaseFloor", "BasePillar", "BaseStairs", "BaseStairsBig", "BaseWallDoor",
  "BaseWindow", "BaseWallWindowLow", "Door", "MetalFence", "SkylightSideRoof", "BlockPillar", "GlassDoorDouble",
  "WallWindowGrid", "Tree", "CafeTableLarge", "CafeTurf", "ClothesShelfLarge", "Dumptser", "ShopChair", "ShopDesk",
  "StreetLight", "StreetLightDouble", "Pallets", "BackingLong", "SpaceShip_0", "Turret_0", "SpeakerWoman", "UFO",
};
// clang-format on
static_assert(std::size(kNames) == kGameObjectTypeCount);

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
