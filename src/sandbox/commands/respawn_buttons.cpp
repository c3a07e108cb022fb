#include "sandbox/commands/respawn_buttons.h"

#include "app/services/ads_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "player/character/character.h"
#include "player/character/character_health.h"
#include "player/movement/camera_look.h"
#include "sandbox/actors/combat_actor_base.h"
#include "sandbox/panel/main_ui_manager.h"
#include "sandbox/tools/equip.h"

namespace game {
namespace {

constexpr int kRespawnHp = 100;

void PutActorsToSleep() {
  for (CombatActorBase& actor : Alive(FindAll<CombatActorBase>())) {
    if (!actor.dead) actor.Deactivate();
  }
}

void RevivePlayer() {
  Character& player = *Character::Instance();
  if (player.Position().y < CharacterHealth::kFallOutHeight) player.MoveToSpawnPoint();
  player.Object().SetActive(true);
  // Back on their feet, looking ahead, whatever the view was when they fell.
  player.GetInChildren<CameraLook>(Search::WithInactive)->Face(player.Object().Angles().y);
  // Its own health: a car has one too.
  CharacterHealth& health = *player.Get<CharacterHealth>();
  health.SetHp(kRespawnHp);
  health.immortal = true;
}

}  // namespace

void ContinueWithBazookaButton::Click() {
  AdsManager::ShowRewardedAd([self = Ref(this)] { self->Respawn(); }, nullptr, {"Respawn", "bazooka"});
}

void ContinueWithBazookaButton::Respawn() {
  MainUIManager& hud = *MainUIManager::Instance();
  hud.DefaultWeaponId = slot::kBazooka;
  PutActorsToSleep();
  RevivePlayer();

  // The panel goes first: were it to come back with the HUD, it would open anew and use up the pending slot.
  sandBoxPanel->SetActive(false);
  hud.SetActiveDeathScreen(false);
  if (!deathObject) deathObject = Find<DeathObject>(Search::WithInactive);
  deathObject->Object().SetActive(false);

  if (!equip::IsHeld(slot::kBazooka)) OnWeaponTaken->Raise(slot::kBazooka);
  equip::UnlessHeld(slot::kBazooka, [] {
    Character::Instance()->SetAmmunitionFull();
    Character::Instance()->PlayReloadAnimation();
  });
}

void RespawnButton::WhenCreated() {
  button = Get<Button>();
  button->Clicked.Listen(*this, &RespawnButton::ReloadScene);
}

void RespawnButton::ReloadScene() {
  scenes::Load(scenes::Active().name);
  scenes::Load("MainGameplay", LoadMode::Additive);
}

}  // namespace game
