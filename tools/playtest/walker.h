#pragma once

#include "playtest/state.h"

// The walker of "Trail": its state, and what `teleport` and `look` do to it.
namespace playtest {

Json WalkerState();
// Both are false when there is no walker.
bool PutWalker(Vec3 feet);
bool TurnWalker(float yaw, float pitch);

}  // namespace playtest
