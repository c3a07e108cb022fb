#pragma once

#include "content/tanks/tank_models.h"

namespace engine {
class WheelCollider;
}

namespace game {
class AntiStuckSystem;
class Tank;
}  // namespace game

// The steps that tracked and wheeled tanks share.
namespace content::tanks {

struct Cannon {
  float reloadTime;
  float calibre;         // 1 for an ordinary one: scales its flash, its bang and its kick
  float traverse = 180;  // degrees to either side
};

// Everything but the wheels: the body, the hull, the engine's sound, the turret and its gun.
void FitOut(Tank& tank, const TankBody& body, float mass, const Cannon& cannon);

struct SprungWheel {
  WheelCollider& collider;
  SceneObject& model;
};
SprungWheel AddWheel(SceneObject& root, const TankBody& body, float side, int index);
void FeelForKerbs(AntiStuckSystem& feeler, const SprungWheel& wheel, const RunningGear& gear);

}  // namespace content::tanks
