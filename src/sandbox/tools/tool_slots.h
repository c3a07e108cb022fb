#pragma once

// Where the sandbox's tools lie in the player's inventory. The firearms come before them.
namespace game::slot {

inline constexpr int kSpawner = 5;
inline constexpr int kBazooka = 6;
inline constexpr int kToolGun = 7;
inline constexpr int kFlameThrower = 8;
inline constexpr int kWaterGun = 9;

}  // namespace game::slot
