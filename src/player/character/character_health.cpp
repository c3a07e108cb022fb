/*
 * Keeps the player's hit points, shows them on the HUD every frame and carries out the death when
 * they run out. Damage goes through TakeDamage, and so does the fall check, which runs only while
 * the component is enabled. A death leaves the vehicle, puts the marker in place, switches this
 * object off and brings up the death screen. The active marker then tells the fall check that the
 * death has been dealt with.
 */
#include "player/character/character_health.h"

#include "engine/ui/graphic.h"
#include "player/character/character.h"
#include "sandbox/modes/in_car_button.h"
#include "sandbox/modes/view_controller.h"
#include "sandbox/panel/main_ui_manager.h"

namespace game {

namespace {

constexpr float kImmortalityTime = 2;    // scaled seconds
constexpr float kFallCheckInterval = 1;  // real seconds
// Far beyond the default 100 hit points, so one application is enough.
constexpr float kFallDamage = 10000;

void LeaveVehicle() {
  const Ref<ViewController> views = ViewController::Instance();
  const Ref<Character> character = Character::Instance();
  // On foot with an active character there is no vehicle to leave.
  if (!views || !character || (!views->IsInVehicle() && character->Object().IsActive())) return;
  views->ActivateCharacter();
  character->Object().SetActive(false);
}

}  // namespace

void DeathObject::WhenEnabled() {
  const Ref<MainUIManager> hud = MainUIManager::Instance();
  if (hud && hud->inCarButton) hud->inCarButton->Deactivate();
}

void CharacterHealth::WhenCreated() {
  if (Get<Character>()) *instance = this;
  immortalForever = immortal;
  // A car's is enabled on entry, and may be struck before it has started.
  health = maxHealth;
}

void CharacterHealth::WhenEnabled() { fallCheck = Start(WatchForFallingOut()); }

void CharacterHealth::WhenDisabled() { fallCheck.Stop(); }

void CharacterHealth::WhenStarted() { ShowHealth(); }

void CharacterHealth::EachFrame() {
  if (immortal && !immortalForever) WearOffImmortality();
  ShowHealth();
}

void CharacterHealth::WearOffImmortality() {
  // With frames of 0.5 seconds, four bring t to 2 and the fifth ends the immortality. Resetting t
  // gives a later grant its full time.
  if (t < kImmortalityTime) {
    t += clocks::Delta();
  } else {
    immortal = false;
    t = 0;
  }
}

void CharacterHealth::ShowHealth() const {
  const Ref<MainUIManager> hud = MainUIManager::Instance();
  // Health itself may fall below 0; only the display stops there.
  if (hud && hud->healthTmp) hud->healthTmp->text = fmt::format("{}", health > 0 ? health : 0.f);
}

Routine CharacterHealth::WatchForFallingOut() {
  while (true) {
    co_await RealSeconds(kFallCheckInterval);
    if (Position().y >= kFallOutHeight) continue;
    // While immortality blocks the damage, this tries again every second.
    if (const Ref<DeathObject> marker = DeathMarker(); !marker || !marker->Object().IsActive()) TakeDamage(kFallDamage);
  }
}

void CharacterHealth::TakeDamage(float value) {
  if (immortal || !IsRunning()) return;
  // Rounding hides float residue: 100 - 33.33 is kept as 66.7.
  health = RoundToTenths(health - value);
  ShowHealth();
  if (health <= 0) Die();
}

void CharacterHealth::Die() {
  LeaveVehicle();
  if (const Ref<DeathObject> marker = DeathMarker()) {
    marker->Object().SetActive(true);
    marker->Object().SetPosition(Position());
  }
  // Also stops the fall check, through WhenDisabled.
  Object().SetActive(false);
  if (const Ref<MainUIManager> hud = MainUIManager::Instance()) hud->SetActiveDeathScreen(true);
}

Ref<DeathObject> CharacterHealth::DeathMarker() {
  // The search must include inactive objects, since the marker is inactive until a death.
  if (!deathObject) deathObject = Find<DeathObject>(Search::WithInactive);
  return deathObject;
}

}  // namespace game
