#pragma once

#include <string>
#include <string_view>

// The names that actors share with their animator graphs.
namespace game::actor_animation {

// Triggers.
inline constexpr std::string_view kFight = "Fight";
inline constexpr std::string_view kDeath = "Death";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kHit = "Hit";
inline constexpr std::string_view kAgony = "Agony";
inline std::string Attack(int number) { return "attack" + std::to_string(number); }

// Floats.
inline constexpr std::string_view kPace = "Pace";    // its speed, as a share of the one that its run was drawn for
inline constexpr std::string_view kTempo = "Tempo";  // how fast the run plays
inline constexpr float kFullStridePace = 0.4f;       // below this pace the steps get shorter, and above it quicker

// States.
inline constexpr std::string_view kIdleState = "holbrinclip_idle";
inline constexpr std::string_view kPlainIdleState = "Idle";
inline constexpr std::string_view kRunState = "holbrinclip_run";
inline constexpr std::string_view kFightState = "holbrinclip_fight";
inline constexpr std::string_view kDeadState = "holbrinclip_dead";
inline constexpr std::string_view kAgonyState = "Agony";
inline constexpr std::string_view kGetUpFromBackState = "GetUpFromBack";
inline constexpr std::string_view kGetUpFromBellyState = "GetUpFromBelly";

}  // namespace game::actor_animation
