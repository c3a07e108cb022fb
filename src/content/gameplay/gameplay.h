#pragma once

#include "content/kit/content.h"

namespace game {
class Character;
class LookJoystick;
class ShootButton;
class JumpButton;
class ChangeWeaponPanel;
class ViewController;
}  // namespace game

namespace content {

// The scene "MainGameplay" while it is being built: what the player's part has made, for the other parts to add to.
struct Gameplay {
  Scene& scene;
  Character& character;  // its object and `footHud` are the on-foot view set
  SceneObject& deathMarker;
  // Canvases. Both go away on death.
  SceneObject& footHud;    // the controls, crosshair and weapon panel; its keys rest while it is inactive
  SceneObject& sharedHud;  // shown in every mode, in front of the other: health and the menu button
  // On `footHud`.
  LookJoystick& lookArea;
  ShootButton& fireButton;
  JumpButton& jumpButton;
  ChangeWeaponPanel& weaponPanel;
  SceneObject& crosshair;
  SceneObject& healthText;  // on `sharedHud`; carries a Text

  Ref<ViewController> views{};  // set by the sandbox, for the vehicles to add their view sets to
};

// Registers the scene, and starts the services that the player's components use.
void InstallGameplay();

}  // namespace content
