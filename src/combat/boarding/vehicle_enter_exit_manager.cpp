/*
 * Keeps track of which vehicles can be entered and which one is carried. A trigger volume belongs
 * to the vehicle that can be entered, but the list of choices is kept by the visitor. EnterParent
 * and ExitToChild start on one manager and call the other, so that both raise their events. The
 * child link outlives an exit, and the prompts are chosen afresh each frame from the list and that
 * link.
 */
#include "combat/boarding/vehicle_enter_exit_manager.h"

#include "combat/boarding/ship_lander.h"
#include "combat/hud/trn_text.h"
#include "combat/vehicles/game_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game::Ulvard::Terrolan {
namespace {

Ref<VehicleEnterExitManager> ManagerOf(const Collider& collider) {
  const Ref<Body> body = collider.AttachedBody();
  // Looks on the body, not on the collider's own object, so any collider of a vehicle leads to its
  // one manager.
  return body ? body->Get<VehicleEnterExitManager>() : nullptr;
}

}  // namespace

void VehicleEnterExitManager::FillFromHierarchy() {
  spawnPoint = Object();
  vehicle = Object().Root().GetInChildren<Vehicle>();
}

void VehicleEnterExitManager::WhenCreated() {
  if (startingChildVehicle) child = startingChildVehicle;
}

void VehicleEnterExitManager::WhenOverlapBegins(Collider& other) {
  // The visitor records this vehicle, not the other way round: it is the visitor that may enter.
  if (const auto visitor = ManagerOf(other)) visitor->AddEnterableVehicle(*this);
}

void VehicleEnterExitManager::WhenOverlapEnds(Collider& other) {
  if (const auto visitor = ManagerOf(other)) visitor->RemoveEnterableVehicle(*this);
}

void VehicleEnterExitManager::AddEnterableVehicle(Ref<VehicleEnterExitManager> other) {
  // A vehicle's own child is not offered to it, and AddUnique keeps a visitor with several
  // colliders from listing the same vehicle twice.
  if (other && other != child && CanEnter(*other)) AddUnique(enterableVehicles, other);
}

bool VehicleEnterExitManager::CanEnter(const VehicleEnterExitManager& other) const {
  return !specifyEnterableVehicleClasses || Contains(enterableVehicleClasses, other.vehicle->vehicleClass);
}

void VehicleEnterExitManager::SetChild(Ref<VehicleEnterExitManager> newChild) {
  // What is now inside can no longer be entered from here.
  Remove(enterableVehicles, newChild);
  child = newChild;
}

void VehicleEnterExitManager::EnterParent(int index) {
  if (!ElementOr(enterableVehicles, index)) return;
  parent = enterableVehicles[index];
  parent->OnChildEntered(*this);
  onEnteredParent.Raise();
  // Comes last, after both sides have linked up and raised their events with the vehicle still
  // active.
  if (disableVehicleOnEnterParent) vehicle->Object().SetActive(false);
}

void VehicleEnterExitManager::OnChildEntered(Ref<VehicleEnterExitManager> newChild) {
  SetChild(newChild);
  onChildEntered.Raise();
}

void VehicleEnterExitManager::ExitToChild() {
  if (!child) return;
  enterableVehicles.clear();
  // Placed before OnExitedParent switches it on, so it does not appear for a moment where it was
  // stowed.
  child->vehicle->Object().SetPose(spawnPoint->Position(), spawnPoint->Rotation());
  child->OnExitedParent();
  onChildExited.Raise();
}

void VehicleEnterExitManager::OnExitedParent() {
  vehicle->Object().SetActive(true);
  onExitedParent.Raise();
}

void VehicleEnterExitManager::SetPrompts(const std::string& enter, const std::string& exit) {
  // An overridden prompt ignores the caller's text; EachFrame fills it in instead.
  if (!useEnterPromptOverrideOnTarget) enterPrompt = enter;
  if (!overrideExitPrompt) exitPrompt = exit;
}

void VehicleEnterExitManager::EachFrame() {
  // Must run before the list is used, since the code below reads the front entry without a check.
  ForgetVanishedVehicles();
  if (useEnterPromptOverrideOnTarget && !enterableVehicles.empty()) {
    enterPrompt = enterableVehicles.front()->enterPromptOverride;
  }
  if (overrideExitPrompt) exitPrompt = exitPromptOverride;
  ShowPrompt(promptText, enterPrompt, exitPrompt);
}

// A vehicle that is switched off or destroyed leaves the trigger volume without a word.
void VehicleEnterExitManager::ForgetVanishedVehicles() {
  std::erase_if(enterableVehicles, [](auto other) { return !other || !other->Object().IsActive(); });
}

void VehicleEnterExitManager::ShowPrompt(Ref<TRNText> text, std::string_view enter, std::string_view exit) const {
  if (!text || !vehicle->Pilot() || !vehicle->Pilot()->isPlayer) return;
  // Entering comes before exiting here. With neither possible, the empty text clears the prompt.
  text->SetText(!enterableVehicles.empty() ? enter : CanExitToChild() ? exit : "");
}

bool ShipEnterExitManager::CanExitToChild() const {
  return VehicleEnterExitManager::CanExitToChild() &&
         (!shipLander || shipLander->currentState == ShipLander::ShipLanderState::Landed);
}

void ShipEnterExitManager::OnChildEntered(Ref<VehicleEnterExitManager> newChild) {
  VehicleEnterExitManager::OnChildEntered(newChild);
  // Launch acts only from Landed. Once it starts, CanExitToChild turns false until the ship has
  // landed again.
  if (shipLander && newChild && launchShipOnChildEnter) shipLander->Launch();
}

}  // namespace game::Ulvard::Terrolan
