#pragma once

#include <vector>

#include "combat/modules/module.h"
#include "content/space/space.h"

namespace content::space {

// The templates of the modules. They are tuned for fighters with 150 to 500 of hull, and capital ships with thousands.
namespace modules {

// For gun mounts.
SceneObject& PulseCannon();
SceneObject& Autocannon();
SceneObject& IonBurster();
SceneObject& Thumper();
SceneObject& CuttingBeam();
SceneObject& PulseLance();
SceneObject& RaiderBlaster();  // red and weak, so that the player lives through a crowd of them

// For missile mounts.
SceneObject& SeekerRack();
SceneObject& SwarmPod();
SceneObject& RaiderRack();

// For turret mounts, whose up must point away from the hull. A turret finds its own targets and can be shot off.
SceneObject& TwinTurret();
SceneObject& BeamTurret();
SceneObject& MissileBattery();
SceneObject& RaiderTurret();

// For shield mounts.
SceneObject& QuickShield();
SceneObject& HeavyShield();
SceneObject& FortressShield();  // for capital ships
SceneObject& RaiderShield();

}  // namespace modules

// What the player may choose from. Stored loadouts hold indexes into it, so add only at its end.
Refs<Module> ModuleCatalogue();

}  // namespace content::space
