/*
 * Links a vehicle's trigger volume to the HUD's enter button and to the view controller. When the
 * player walks in, the button receives this trigger; walking out deactivates it. EnterCar then
 * picks the view that fits the vehicle. Destroying the trigger undoes both links.
 */
#include "sandbox/modes/car_enter_trigger.h"

#include "driving/vehicles/car_controller.h"
#include "engine/physics/collider.h"
#include "sandbox/modes/in_car_button.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace game {
namespace {

// Empty unless the collider is the player's, in a scene that has the HUD.
Ref<InCarButton> EnterButtonFor(const Collider& visitor) {
  if (visitor.Object().Layer() != layer::kCharacter) return nullptr;
  const Ref<MainUIManager> hud = MainUIManager::Instance();
  return hud ? hud->inCarButton : nullptr;
}

}  // namespace

// Found once here; EnterCar takes an empty result to mean the spaceship or the turret, and looks
// for those only when asked.
void CarEnterTrigger::WhenCreated() { _controller = GetInParents<CarController>(); }

void CarEnterTrigger::WhenOverlapBegins(Collider& other) {
  if (const Ref<InCarButton> button = EnterButtonFor(other)) button->Activate(this);
}

void CarEnterTrigger::WhenOverlapEnds(Collider& other) {
  if (const Ref<InCarButton> button = EnterButtonFor(other)) button->Deactivate();
}

void CarEnterTrigger::EnterCar() {
  ViewController& view = *ViewController::Instance();
  if (_controller) {
    view.ActivateCar(_controller);
  } else if (const Ref<StartShip_Vehicle> ship = GetInParents<StartShip_Vehicle>()) {
    view.ActivateShip(ship);
  } else if (const Ref<Turret_Vehicle> turret = GetInParents<Turret_Vehicle>()) {
    view.ActivateTurret(turret);
  }
}

// This is the last moment at which the exit point exists.
void CarEnterTrigger::WhenDestroyed() {
  const Ref<ViewController> view = ViewController::Instance();
  // Without a running view controller there is no player to move out, and the HUD is not touched.
  if (!view || !view->IsRunning()) return;
  if (view->Occupies(Object())) view->ActivateCharacter();

  InCarButton& button = *MainUIManager::Instance()->inCarButton;
  // The button may by now lead into another vehicle, and that offer must stay.
  if (button._activeCarTrigger == this) button.Deactivate();
}

}  // namespace game
