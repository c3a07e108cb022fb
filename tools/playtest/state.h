#pragma once

#include <optional>

#include "playtest/arguments.h"
#include "playtest/driver.h"

namespace playtest {

// What a path names now, if anything. Only the branch that it asks for is built.
std::optional<Json> Query(const Driver& driver, const std::string& path);

inline Json ToJson(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

// The branches that describe the game's own things.
Json PlayerState();
Json ActorsState();
Json CarsState();
// `chosen` and `held` (names), `pieces` (props too), and the counts `vehicles`, `fire_patches` and `puddles`.
Json SandboxState();
Json ShipsState();
Json OwnShipState();
// The player in the space mission: `vehicle`, `position` (as if the origin had never shifted), `heading`, `speed`,
// `health`, and the camera's `view`, `look` (degrees off the rig's heading) and `field_of_view`.
Json FlightState();

}  // namespace playtest
