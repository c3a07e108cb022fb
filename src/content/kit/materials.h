#pragma once

#include "content/kit/content.h"
#include "engine/render/material.h"

// The shared surfaces. All of them take their colour from the vertices.
namespace content::materials {

Asset<Material> Paint();  // what a renderer has by default
Asset<Material> Metal();
Asset<Material> Glass();
Asset<Material> Glow();  // opaque and unlit: lamps, eyes, screens
// Unlit and two-sided, for meshes.
Asset<Material> Translucent();
Asset<Material> Additive();

// Patterns laid over the world, so that speed and distance can be read. Their textures bear these names.
Asset<Material> Grass();
Asset<Material> Soil();
Asset<Material> Asphalt();
Asset<Material> Tiles();
Asset<Material> Planks();
Asset<Material> Bricks();

// For particles.
Asset<Material> Puff();    // a soft lumpy blot: smoke, dust, steam, spray
Asset<Material> Flare();   // an additive glow: fire, sparks, flashes
Asset<Material> Blaze();   // a solid glow that keeps its colour against a bright sky: flames, fireballs
Asset<Material> Tongue();  // an upright lick of flame, for particles that do not spin
Asset<Material> Chip();    // a hard-edged fleck: debris, shards
// For lines and trails: soft across their width.
Asset<Material> Beam();
Asset<Material> Streak();

}  // namespace content::materials
