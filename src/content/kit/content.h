#pragma once

#include "app/game.h"
#include "content/kit/palette.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

// Recipes speak the vocabulary of both the engine and the game.
namespace content {
using namespace game;
}
