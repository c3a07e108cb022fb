#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Every kind of thing that the spawner can place. The names are stored keys, so they stay as they are spelled; what
// the player reads is the label in the catalogue.
// clang-format off
enum class GameObjectType : int32_t {
  None,
  // Monsters, then the same again made of fire or water.
  Vexlor, Banana, Pirrow, Tamsk, Kelvir, Pigeon, Damuze, Wobbet, Felsk, Norrip, Cow, Hesmor, Quabbel, Zint, Lumbrix,
  Yarrowick, Bluvvin, VexlorFire, BananaWater, PirrowFire, TamskWater, KelvirFire, PigeonWater, DamuzeFire,
  WobbetFire, FelskWater, NorripFire, CowWater, HesmorWater, QuabbelWater, ZintFire, LumbrixFire, YarrowickWater,
  BluvvinFire,
  // Cars and tanks.
  CarDrag, CarDirt, CarRace, CarStock, CarTruck, CarBike, AirBoard, T72, Hastrel, Quenlot,
  // Allies and enemies.
  Caperon, CameraMan, Speakerman, TitanSpeakerman, TVMan, TitanTVMan, TVWomen, SuperTitan, TVLeady, SpiderSpeaker,
  ToiletDriver, Vantus, TV5, GToilet, ScientistToilet, SimpleToilet, ToiletCrab, ToiletHelicopter, ToiletGrizzard,
  ToiletWoman, FlameThrowe, Octopus, Stallker, ToiletSaw, ToiletBuzzSaw, ToiletSkull,
  // Building pieces.
  BaseWall, BalconyRailing, BaseFloor, BasePillar, BaseStairs, BaseStairsBig, BaseWallDoor, BaseWindow,
  BaseWallWindowLow, Door, MetalFence, SkylightSideRoof, BlockPillar, GlassDoorDouble, WallWindowGrid,
  // Props.
  Tree, CafeTableLarge, CafeTurf, ClothesShelfLarge, Dumptser, ShopChair, ShopDesk, StreetLight, StreetLightDouble,
  Pallets, BackingLong,
  // The spaceship, the turret, one more ally and one more enemy.
  SpaceShip_0, Turret_0, SpeakerWoman, UFO,
};
// clang-format on

// `None` included.
inline constexpr int kGameObjectTypeCount = static_cast<int>(GameObjectType::UFO) + 1;

std::string_view NameOf(GameObjectType type);
std::optional<GameObjectType> GameObjectTypeNamed(std::string_view name);
// The preference that is 1 while the kind is unlocked.
std::string UnlockKey(GameObjectType type);

}  // namespace game
