#pragma once

#include <string_view>

#include "engine/scene/layers.h"

// Layers and tags: the contract between physics hits and the parts of the game.
namespace game::layer {

inline constexpr int kGround = engine::kDefaultLayer;
inline constexpr int kIgnoreRays = engine::kIgnoreRaysLayer;
inline constexpr int kFightVolume = engine::kSensorLayer;  // the triggers from which actors start fights
inline constexpr int kViewModel = 9;                       // the arms and the weapon, drawn over the world
inline constexpr int kCharacter = 10;
inline constexpr int kProjectile = 11;
inline constexpr int kGarbage = 12;
inline constexpr int kEnemy = 13;  // every actor's root, whatever its side
inline constexpr int kFireField = 14;
inline constexpr int kPuddle = 15;
inline constexpr int kTrailerConnector = 16;
inline constexpr int kLandingPad = 17;
inline constexpr int kHologram = 18;
inline constexpr int kRagdoll = 19;
inline constexpr int kGravyGunObject = 20;  // pieces, props and cars
inline constexpr int kShield = 24;          // the bubbles around spacecraft
inline constexpr int kBoarding = 26;        // what only a pilot on foot meets: boarding triggers and unseen fences
inline constexpr int kBackdrop = 27;        // what is too far away to be reached

}  // namespace game::layer

namespace game::tag {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kAllies = "Allies";
inline constexpr std::string_view kBuildings = "Buildings";
inline constexpr std::string_view kVehicles = "Vehicles";
inline constexpr std::string_view kMine = "Mine";
inline constexpr std::string_view kRespawn = "Respawn";
inline constexpr std::string_view kVehicleLook = "Vehicle look";
inline constexpr std::string_view kShootButton = "ShootButton";
inline constexpr std::string_view kTarget = "Target";
inline constexpr std::string_view kExplosiveBarrel = "ExplosiveBarrel";
inline constexpr std::string_view kGasTank = "GasTank";
inline constexpr std::string_view kMetal = "Metal";
inline constexpr std::string_view kDirt = "Dirt";
inline constexpr std::string_view kConcrete = "Concrete";
inline constexpr std::string_view kBlood = "Blood";

}  // namespace game::tag
