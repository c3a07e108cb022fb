/*
 * Passes a held press on to the last ship in every frame, and does nothing while there is none.
 */
#include "sandbox/vehicles/rotate_ship_button.h"

#include "sandbox/modes/view_controller.h"
#include "sandbox/vehicles/start_ship_vehicle.h"

namespace game {

void RotateShipButton::EachFrame() {
  if (!_pressed) return;
  if (const Ref<StartShip_Vehicle> ship = ViewController::Instance()->LastShip) ship->RotateAroundAxis(_right);
}

}  // namespace game
