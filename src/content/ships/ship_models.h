#pragma once

#include "content/kit/model.h"

namespace content::ship_models {

// The spaceship, standing on its skids at the origin.
inline constexpr Vec3 kShipSeat{0, 1.3f, 0.45f};
inline constexpr Vec3 kShipMuzzle{2.25f, 0.92f, 1.55f};  // the right one
inline constexpr Vec3 kShipNozzle{0.95f, 1.12f, -2.3f};  // likewise
Model ShipHull();
Model ShipCanopy();
Model ShipLamps();

// The turret: a base, a yoke that turns on it, and a gun that pitches about the trunnion, each in its own space.
inline constexpr Vec3 kTrunnion{0, 1.65f, 0};
inline constexpr Vec3 kTurretMuzzle{0, 0, 2.15f};
Model TurretBase();
Model TurretYoke();
Model TurretGun();
Model TurretCoils();

// Head and shoulders, with the seat at the origin.
Model Pilot();

}  // namespace content::ship_models
