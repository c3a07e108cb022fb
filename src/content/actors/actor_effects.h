#pragma once

#include "content/actors/actor_design.h"
#include "engine/audio/sound_clip.h"

namespace game {
class Stalker;
}  // namespace game

// Each effect is fitted to a figure's bulk, and is a new child of the object that it is given.
namespace content::actors {

// Flames and their sound, with the steam as the first child.
SceneObject& AddFire(SceneObject& hips, const Puppet& puppet);
SceneObject& AddVirusCloud(SceneObject& hips, const Puppet& puppet);
// Embers, or bubbles.
void AddElementAura(SceneObject& hips, const Puppet& puppet, Element element);
// Inactive: a cry and a ring of stars, and for a monster the puff in which it vanishes.
SceneObject& AddDeathEffects(SceneObject& root, const Puppet& puppet, Asset<SoundClip> cry, bool vanishes);

void AddLaser(Stalker& stalker, SceneObject& muzzle, Color color);
SceneObject& Bullet(const ActorDesign& shooter);
SceneObject& EnemyExplosion();

}  // namespace content::actors
