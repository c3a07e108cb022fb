#pragma once

#include <string>

#include "content/space/space.h"
#include "engine/audio/sound_source.h"

namespace content::space {

// Templates of effects for a Detonator or an ExplosionGenerator. Each switches itself off when it is over, so take
// them from the pools, and each moves with the origin. Sizes are radii in metres.

// Where a shot lands; its sparks fly along its forward.
SceneObject& ShotImpact(const std::string& shotName, Color color, float size);
// A fireball with flying wreckage and a rumble. There is one template for each size.
SceneObject& SpaceExplosion(float size);
// An explosion that also deals `damage`, fading to nothing at `reach`, to shields and hulls alike.
SceneObject& WarheadBlast(const std::string& missileName, float damage, float reach);

// A sound that carries over the distances of space.
SoundSource& AddFarSound(SceneObject& object, Asset<SoundClip> clip, float fullVolumeWithin = 40);

}  // namespace content::space
