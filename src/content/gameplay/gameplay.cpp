/*
 * Registers the gameplay scene and builds it when the scene is loaded. BuildGameplay first has
 * AddPlayer make the character, the two canvases and the controls, then passes the resulting
 * Gameplay by reference through the sandbox, the driving and the ships, which extend it in that
 * order.
 */
#include "content/gameplay/gameplay.h"

#include "app/flow/main_menu.h"
#include "content/actors/actors.h"
#include "content/driving/driving.h"
#include "content/gameplay/control_kit.h"
#include "content/gameplay/foot_bindings.h"
#include "content/gameplay/hud.h"
#include "content/player/firearms.h"
#include "content/player/rig/character_rig.h"
#include "content/sandbox/sandbox.h"
#include "content/ships/ships.h"
#include "engine/physics/physics.h"
#include "player/character/character.h"
#include "player/controls/player_mobile_input.h"
#include "player/movement/jetpack.h"
#include "player/services/service_locator.h"

namespace content {

namespace {

Gameplay AddPlayer(Scene& scene) {
  Character& character = AddCharacter(scene);
  AddGuns(character);

  SceneObject& footHud = AddCanvas(scene, "Foot HUD");
  // Added ahead of the look area and the stick, so that the full-screen tint lies behind the
  // controls.
  AddHurtFlash(footHud);
  LookJoystick& lookArea = AddLookArea(footHud);
  AddFloatingStick(footHud);
  ShootButton& fireButton = AddFireButton(lookArea, WeaponType::Default);
  fireButton.Object().tag = tag::kShootButton;

  SceneObject& sharedHud = AddCanvas(scene, "Shared HUD", 5);
  AddMenuButton(sharedHud);
  AddFrameCounters(sharedHud);

  SceneObject& services = scene.Add("Player Services");
  services.Add<PlayerMobileInput>();
  services.Add<JeckPackBahavior>().fuelBar = AddFuelGauge(footHud);

  // Designated initializers run in the order of the fields, so the calls below also fix the order
  // in which the pieces join their canvases. `views` is left empty here.
  Gameplay gameplay{.scene = scene,
                    .character = character,
                    .deathMarker = AddDeathMarker(scene),
                    .footHud = footHud,
                    .sharedHud = sharedHud,
                    .lookArea = lookArea,
                    .fireButton = fireButton,
                    .jumpButton = AddJumpButton(lookArea, character),
                    .weaponPanel = AddWeaponPanel(footHud),
                    .crosshair = AddCrosshair(footHud),
                    .healthText = AddHealthGauge(sharedHud)};
  AddFootBindings(gameplay);
  return gameplay;
}

// Each part of the game adds its managers, its pieces of the HUD and its view sets with one call.
void BuildGameplay(Scene& scene) {
  // The sandbox has to come before driving and ships, because it sets `gameplay.views`, to which
  // the vehicles add their view sets.
  Gameplay gameplay = AddPlayer(scene);
  AddActorServices(scene.Add("Actor Services"));
  AddSandbox(gameplay);
  AddDriving(gameplay);
  AddShipControls(gameplay);
}

}  // namespace

void InstallGameplay() {
  Bootstraper::Initialize();
  // Projectiles pass through one another and through colliders on the character layer, so a shot
  // is not stopped by the body that fires it.
  physics::SetLayersCollide(layer::kProjectile, layer::kProjectile, false);
  physics::SetLayersCollide(layer::kProjectile, layer::kCharacter, false);
  scenes::Register(std::string(kGameplayScene), BuildGameplay);
}

}  // namespace content
