#pragma once

#include "content/gameplay/gameplay.h"

namespace content {

// Binds keys and gamepad buttons to what the character can do but has no on-screen control for, and adds the card
// that lists them.
void AddFootBindings(Gameplay& gameplay);

}  // namespace content
