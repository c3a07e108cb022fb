#pragma once

#include "content/kit/icons.h"
#include "content/kit/model.h"

namespace content::space::module_looks {

// The models of the modules, for the fighters' scale: a gun is under 3 m long, and a turret 5 m across.

// A round bar along Z, between two distances ahead.
Model Barrel(float radius, float from, float to, int sides = 8);

Model PulseCannon(Color trim);
Model Autocannon();
Model IonBurster();
Model Thumper();
Model BeamEmitter(Color glow);
Model Lance();
Model SeekerRack();
Model SwarmPod();
Model ShieldGenerator(Color glow, int coils);

// A turret in its three parts, each in the space of its own pivot.
inline constexpr Vec3 kTurretTrunnion{0, 2.1f, 0};
Model TurretBase();
Model TurretYoke(Color trim);
Model TwinGunHead(Color trim);
Model BeamHead(Color trim);
Model MissileHead(Color trim);

// For the HUD.
Asset<Sprite> GunIcon();
Asset<Sprite> BeamIcon();
Asset<Sprite> MissileIcon();
Asset<Sprite> TurretIcon();
Asset<Sprite> ShieldIcon();

}  // namespace content::space::module_looks
