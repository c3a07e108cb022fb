/*
 * Turns a finger on the button into trigger calls for the weapon, ship or turret that `weaponType`
 * selects, or into a grab when `_gravyButton` is set. A press takes over the look drag and the
 * button then follows the finger; Release undoes both and lets go of the trigger, whether the
 * finger lifts or the button is disabled.
 */
#include "player/controls/shoot_button.h"

#include "engine/ui/ui_rect.h"
#include "player/controls/look_joystick.h"
#include "player/controls/sandbox_link.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/tools/gravy_button.h"
#include "sandbox/tools/weapon_gravy_gun.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace game {

void ShootButton::WhenCreated() {
  if (Object().tag == tag::kShootButton) *instance = this;
  _defaultPosition = Get<UiRect>()->AnchoredPosition();
  _lookJoystick = GetInParents<LookJoystick>();
}

void ShootButton::WhenPressed(const Pointer& pointer) {
  // `_pressed` stays false after a refused press, so lifting that finger neither ends the look
  // drag nor raises Cancel.
  if (!_gravyButton && sandbox_link::IsHolding(gravyGun)) return;
  _lookJoystick->BeginDrag(pointer);
  _eventData = pointer;
  _pressed = true;

  if (_gravyButton) {
    gravyGun->CastSphere(_gravyButton->mainCamera, _gravyButton->crossHair, _gravyButton->layerMask);
  } else {
    TryActivaateEnemies();
    SetTrigger(true);
  }
}

void ShootButton::EachFrame() {
  if (_pressed) Object().SetPosition({_eventData->position, 0});
  if (_gravyButton) {
    _gravyButton->Raycast();
    _gravyButton->OnButton(_pressed);
  } else if (_pressed && weaponType == WeaponType::Default) {
    OnAction->Raise(FireButtonPressedState::Press);
  }
}

void ShootButton::WhenReleased(const Pointer&) {
  if (_pressed) Release();
}

void ShootButton::WhenDisabled() {
  if (_pressed) Release();
}

// Does not test `_pressed` itself, so its callers here do. A direct call ends the look drag and
// lets go of the trigger even with no finger down.
void ShootButton::Release() {
  _lookJoystick->EndDrag();
  _pressed = false;
  Get<UiRect>()->SetAnchoredPosition(_defaultPosition);
  SetTrigger(false);
}

void ShootButton::SetTrigger(bool pulled) const {
  switch (weaponType) {
    case WeaponType::Default:
      OnAction->Raise(pulled ? FireButtonPressedState::Begin : FireButtonPressedState::Cancel);
      break;
    case WeaponType::Ship:
      if (const Ref<StartShip_Vehicle> ship = ViewController::Instance()->LastShip) {
        log::Info("{}", pulled ? "shoot start" : "shoot end");
        pulled ? ship->StartShooting() : ship->StopShooting();
      }
      break;
    case WeaponType::Turret:
      if (const Ref<Turret_Vehicle> turret = ViewController::Instance()->LastTurret) {
        pulled ? turret->StartShooting() : turret->StopShooting();
      }
      break;
  }
}

void ShootButton::TryActivaateEnemies() const {
  // A press for a ship or turret wakes the actors whatever is in hand, and the tool check is then
  // skipped. With the default type, a tool such as the flame thrower wakes nobody.
  if (weaponType != WeaponType::Default || !sandbox_link::IsToolEquipped()) sandbox_link::WakeActors();
}

}  // namespace game
