#pragma once

#include "content/kit/content.h"
#include "engine/particles/particle_system.h"

namespace content {

// A particle system on a new child.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings,
                             Asset<Material> material);

// Effects that several parts of the game share. `size` is roughly their radius in metres. Each is a new child, which
// plays whenever it is activated; bursts fly along its forward, and flames and smoke rise.
ParticleSystem& AddSparks(SceneObject& parent, float size, Color color = palette::kSpark);
ParticleSystem& AddDustPuff(SceneObject& parent, float size, Color color = palette::kSand);
ParticleSystem& AddSteamPuff(SceneObject& parent, float size);
ParticleSystem& AddFlames(SceneObject& parent, float size);
ParticleSystem& AddSmoke(SceneObject& parent, float size, Color color = palette::kSlate);
// A flash, a fireball, sparks, smoke and a bang, all over within three seconds.
SceneObject& AddExplosion(SceneObject& parent, float size);

// The sun and the sky of a bright day; a scene may then change them.
SceneObject& AddDaylight(Scene& scene);

}  // namespace content
