/*
 * Finds the components beside it and passes the single flag controlVehicle on to sound, gun and
 * turret, for derived tanks to build on.
 */
#include "sandbox/tanks/tank.h"

#include "driving/common/driving_settings.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "sandbox/tanks/guns_controller.h"
#include "sandbox/tanks/turret_controller.h"

namespace game {

void Tank::WhenStarted() {
  rb = Get<Body>();
  rb->SetCenterOfMass(centerOfMass);
  aSource = Get<SoundSource>();
  gunsController = Get<GunsController>();
  turretController = Get<TurretController>();
}

void Tank::FollowDriver() const {
  aSource->SetEnabled(controlVehicle);
  gunsController->gunsActive = controlVehicle;
  turretController->turretActive = controlVehicle;
}

// The length has no sign, so reversing counts towards topSpeed as well.
void Tank::MeasureSpeed() { currentSpeed = Length(rb->Velocity()) * C::KPHMult; }

}  // namespace game
