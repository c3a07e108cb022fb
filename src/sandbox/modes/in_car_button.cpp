/*
 * Two routes show the same enter button. Activate takes a trigger, picks the picture that fits its
 * vehicle and keeps the trigger for OnClick, while a CarsHolder shows the button and records only
 * itself and its index. Deactivate drops the trigger, so a later press enters nothing.
 */
#include "sandbox/modes/in_car_button.h"

#include "driving/vehicles/car_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "player/character/character_health.h"
#include "sandbox/modes/car_enter_trigger.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace game {

void InCarButton::WhenCreated() {
  button = Get<Button>();
  button->Clicked.Listen(*this, &InCarButton::OnClick);
}

void InCarButton::Activate(Ref<CarEnterTrigger> trigger) {
  _activeCarTrigger = trigger;
  ShowIconFor(*trigger);
  Object().SetActive(true);
}

void InCarButton::ShowIconFor(const CarEnterTrigger& trigger) {
  if (!icon) return;
  const Asset<Sprite>* picture = &carIcon;
  // The order decides: a ship or turret anywhere above the trigger wins over a CarController, and
  // a car counts as a tank only by its tag. Whatever matches nothing keeps the car picture.
  if (trigger.GetInParents<StartShip_Vehicle>()) {
    picture = &spaceshipIcon;
  } else if (trigger.GetInParents<Turret_Vehicle>()) {
    picture = &turretIcon;
  } else if (const Ref<CarController> car = trigger.GetInParents<CarController>();
             car && car->Object().tag == tag::kVehicles) {
    picture = &tankIcon;
  }
  // A kind without a sprite leaves the previous picture standing.
  if (*picture) icon->sprite = *picture;
}

void InCarButton::Deactivate() {
  _activeCarTrigger = nullptr;
  Object().SetActive(false);
}

void InCarButton::OnClick() {
  if (_activeCarTrigger) _activeCarTrigger->EnterCar();
}

void CarsHolder::WhenOverlapBegins(Collider& other) {
  if (!other.Get<CharacterHealth>()) return;
  InCarButton& button = *MainUIManager::Instance()->inCarButton;
  button.Object().SetActive(true);
  button.currentIndex = index;
  button.currentCarsHolder = this;
}

void CarsHolder::WhenOverlapEnds(Collider& other) {
  if (other.Get<CharacterHealth>()) MainUIManager::Instance()->inCarButton->Object().SetActive(false);
}

}  // namespace game
