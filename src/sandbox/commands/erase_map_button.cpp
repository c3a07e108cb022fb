/*
 * The first click erases at once and records that in a preference. Later clicks hand Erase to a
 * rewarded ad as its reward. Erase itself works in order: the player leaves any vehicle, the
 * actors die, then dead actors, vehicles and building pieces are destroyed, and listeners hear
 * Erased last.
 */
#include "sandbox/commands/erase_map_button.h"

#include "app/services/ads_manager.h"
#include "driving/vehicles/car_controller.h"
#include "engine/core/preferences.h"
#include "sandbox/actors/actors_controller.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/vehicles/start_ship_vehicle.h"
#include "sandbox/vehicles/turret_vehicle.h"

namespace game {
namespace {

constexpr std::string_view kFreeEraseUsedKey = "EraseForAds";

bool IsFreeEraseUsed() { return preferences::GetInt(kFreeEraseUsedKey) == 1; }

template <class T>
void DestroyObjectsOf(const Refs<T>& components) {
  for (const T& component : Alive(components)) component.Object().Destroy();
}

}  // namespace

void EraseMapButton::WhenStarted() {
  if (IsFreeEraseUsed()) adIco->SetActive(true);
}

void EraseMapButton::Click() {
  if (IsFreeEraseUsed())
    return AdsManager::ShowRewardedAd([self = Ref(this)] { self->Erase(); }, nullptr, {"Map", "erase"});
  preferences::SetInt(kFreeEraseUsedKey, 1);
  adIco->SetActive(true);
  Erase();
}

void EraseMapButton::Erase() {
  ViewController& view = *ViewController::Instance();
  // Must come before the vehicles are destroyed, since the exit point goes with them.
  if (view.IsInVehicle()) view.ActivateCharacter();

  for (CombatActorBase& actor : Alive(FindAll<CombatActorBase>())) actor.Die(true);
  // Swaps in an empty list, so the controller keeps no references to the objects destroyed here.
  DestroyObjectsOf(std::exchange(ActorsController::Instance()->deadActors, {}));
  DestroyObjectsOf(FindAll<CarController>());
  DestroyObjectsOf(FindAll<StartShip_Vehicle>());
  DestroyObjectsOf(FindAll<Turret_Vehicle>());
  for (SceneObject& piece : Alive(FindAllTagged(tag::kBuildings))) piece.Destroy();
  Erased.Raise();
}

}  // namespace game
