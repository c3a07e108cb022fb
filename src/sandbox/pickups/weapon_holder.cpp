/*
 * Turns the pickup's picture to the player each frame and hands over the weapon on touch.
 * WhenOverlapBegins goes to TakeWeapon directly or by way of a rewarded ad; TakeWeapon signals,
 * equips and then deactivates the pickup, which keeps it from being taken twice.
 */
#include "sandbox/pickups/weapon_holder.h"

#include "app/services/ads_manager.h"
#include "driving/vehicles/car_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "player/character/character.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/tools/equip.h"

namespace game {
namespace {

constexpr Vec3 kFeetToChest{0, 1, 0};

// Empty when the character is inactive and no car is driven; the picture then keeps its last
// rotation.
std::optional<Vec3> PlayerPosition() {
  const Ref<Character> player = Character::Instance();
  if (player && player->Object().IsActive()) return player->Position();
  const Ref<ViewController> view = ViewController::Instance();
  if (view && view->_activeController) return view->_activeController->Position();
  return std::nullopt;
}

}  // namespace

void WeaponHolder::WhenStarted() {
  adsIcon->SetActive(isAds);
  weaponSpriteRenderer->sprite = weaponSprite;
}

void WeaponHolder::EachFrame() {
  const std::optional<Vec3> player = PlayerPosition();
  if (!player) return;
  const SceneObject& picture = weaponSpriteRenderer->Object();
  picture.Parent()->SetRotation(LookRotation(*player + kFeetToChest - picture.Position()));
}

void WeaponHolder::WhenOverlapBegins(Collider& other) {
  const Ref<Character> player = other.Get<Character>();
  if (!player || !player->CanChangeWeapon()) return;
  if (isAds) {
    TakeByAds();
  } else {
    TakeWeapon();
  }
}

void WeaponHolder::TakeByAds() {
  const Ref<WeaponHolder> self = this;
  // The second callback removes the pickup without giving the weapon.
  AdsManager::ShowRewardedAd([self] { self->TakeWeapon(); }, [self] { self->Object().SetActive(false); },
                             {"Weapon", std::to_string(index)});
}

void WeaponHolder::TakeWeapon() {
  OnWeaponTaken->Raise(index);
  Taken.Raise();
  // With the tool gun in hand nothing is equipped, yet the signals have gone out and the pickup
  // still disappears.
  if (!equip::IsHeld(slot::kToolGun)) equip::UnlessHeld(index, [] { Character::Instance()->SetAmmunitionFull(); });
  Object().SetActive(false);
}

}  // namespace game
