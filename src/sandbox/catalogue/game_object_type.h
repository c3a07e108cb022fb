#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Every kind of thing that the spawner can place, in the order of their values: the enumeration and the names come
// from this one list. The names are stored keys, so they stay as they are spelled; what the player reads is the label
// in the catalogue. A new kind goes at the end.
// clang-format off
#define GAME_OBJECT_TYPES(TYPE) \
  TYPE(None) \
  /* Monsters, then the same again made of fire or water. */ \
  TYPE(Vexlor) TYPE(Banana) TYPE(Pirrow) TYPE(Tamsk) TYPE(Kelvir) TYPE(Pigeon) TYPE(Damuze) TYPE(Wobbet) TYPE(Felsk) \
  TYPE(Norrip) TYPE(Cow) TYPE(Hesmor) TYPE(Quabbel) TYPE(Zint) TYPE(Lumbrix) TYPE(Yarrowick) TYPE(Bluvvin) \
  TYPE(VexlorFire) TYPE(BananaWater) TYPE(PirrowFire) TYPE(TamskWater) TYPE(KelvirFire) TYPE(PigeonWater) \
  TYPE(DamuzeFire) TYPE(WobbetFire) TYPE(FelskWater) TYPE(NorripFire) TYPE(CowWater) TYPE(HesmorWater) \
  TYPE(QuabbelWater) TYPE(ZintFire) TYPE(LumbrixFire) TYPE(YarrowickWater) TYPE(BluvvinFire) \
  /* Cars and tanks. */ \
  TYPE(CarDrag) TYPE(CarDirt) TYPE(CarRace) TYPE(CarStock) TYPE(CarTruck) TYPE(CarBike) TYPE(AirBoard) TYPE(T72) \
  TYPE(Hastrel) TYPE(Quenlot) \
  /* Allies and enemies. */ \
  TYPE(Caperon) TYPE(CameraMan) TYPE(Speakerman) TYPE(TitanSpeakerman) TYPE(TVMan) TYPE(TitanTVMan) TYPE(TVWomen) \
  TYPE(SuperTitan) TYPE(TVLeady) TYPE(SpiderSpeaker) TYPE(ToiletDriver) TYPE(Vantus) TYPE(TV5) TYPE(GToilet) \
  TYPE(ScientistToilet) TYPE(SimpleToilet) TYPE(ToiletCrab) TYPE(ToiletHelicopter) TYPE(ToiletGrizzard) \
  TYPE(ToiletWoman) TYPE(FlameThrowe) TYPE(Octopus) TYPE(Stallker) TYPE(ToiletSaw) TYPE(ToiletBuzzSaw) \
  TYPE(ToiletSkull) \
  /* Building pieces. */ \
  TYPE(BaseWall) TYPE(BalconyRailing) TYPE(BaseFloor) TYPE(BasePillar) TYPE(BaseStairs) TYPE(BaseStairsBig) \
  TYPE(BaseWallDoor) TYPE(BaseWindow) TYPE(BaseWallWindowLow) TYPE(Door) TYPE(MetalFence) TYPE(SkylightSideRoof) \
  TYPE(BlockPillar) TYPE(GlassDoorDouble) TYPE(WallWindowGrid) \
  /* Props. */ \
  TYPE(Tree) TYPE(CafeTableLarge) TYPE(CafeTurf) TYPE(ClothesShelfLarge) TYPE(Dumptser) TYPE(ShopChair) TYPE(ShopDesk) \
  TYPE(StreetLight) TYPE(StreetLightDouble) TYPE(Pallets) TYPE(BackingLong) \
  /* The spaceship, the turret, one more ally and one more enemy. */ \
  TYPE(SpaceShip_0) TYPE(Turret_0) TYPE(SpeakerWoman) TYPE(UFO)
// clang-format on

enum class GameObjectType : int32_t {
#define GAME_OBJECT_TYPE(name) name,
  GAME_OBJECT_TYPES(GAME_OBJECT_TYPE)
#undef GAME_OBJECT_TYPE
};

// `None` included.
#define GAME_OBJECT_TYPE(name) +1
inline constexpr int kGameObjectTypeCount = 0 GAME_OBJECT_TYPES(GAME_OBJECT_TYPE);
#undef GAME_OBJECT_TYPE

std::string_view NameOf(GameObjectType type);
std::optional<GameObjectType> GameObjectTypeNamed(std::string_view name);
// The preference that is 1 while the kind is unlocked.
std::string UnlockKey(GameObjectType type);

}  // namespace game
