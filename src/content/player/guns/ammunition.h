#pragma once

#include "content/kit/model.h"

// The templates of what leaves a weapon, and of what it does where it lands.
namespace content {

SceneObject& Bullet();
SceneObject& Rocket();
SceneObject& Grenade();
SceneObject& Casing();
SceneObject& SpentShell();
SceneObject& BlastEffect();

SceneObject& MuzzleFlash(float radius);
SceneObject& MuzzleLight();

// Both point along +Z. The rocket's origin is the base of its warhead.
Model RocketModel();
Model ShellModel();

}  // namespace content
