#pragma once

#include "combat/combat.h"
#include "content/kit/content.h"

namespace content::space {

// The recipes of space speak the vocabulary of vehicle combat too.
using namespace game::Ulvard;
using namespace game::Ulvard::Terrolan;

}  // namespace content::space
