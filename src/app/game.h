#pragma once

#include "app/layers.h"
#include "engine/scene/component.h"

// Game code speaks the engine's vocabulary unqualified. Every game header starts from this one.
namespace game {
using namespace engine;
}
