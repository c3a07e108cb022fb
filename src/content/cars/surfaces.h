#pragma once

#include "content/kit/content.h"

namespace engine {
class Terrain;
}

// What the ground is like to drive on: its grip, its sound and what the wheels throw up.
namespace content {

// Ground that says nothing is asphalt.
enum class Ground { Asphalt, Kerb, Grass, Dirt, Sand, Ice };

// For the colliders on this very object.
void AddSurface(SceneObject& object, Ground ground);
// A layer named after a kind of ground ("Grass", "Dirt", "Sand") is that, and any other is `otherwise`.
void AddSurfaces(Terrain& terrain, Ground otherwise);
// The template that a scene is given when its first wheel asks for the ground.
SceneObject& DefaultGroundDetection();

}  // namespace content
