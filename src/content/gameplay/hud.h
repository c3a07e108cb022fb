#pragma once

#include "content/kit/content.h"

namespace game {
class ChangeWeaponPanel;
class Character;
class JumpButton;
class LookJoystick;
}  // namespace game

namespace engine {
class Image;
}

// The player's pieces of the HUD.
namespace content {

JumpButton& AddJumpButton(LookJoystick& lookArea, Character& character);
SceneObject& AddCrosshair(SceneObject& hud);
// The two weapon buttons, and beside them the picture of the weapon in hand with its rounds.
ChangeWeaponPanel& AddWeaponPanel(SceneObject& hud);
// Gives its bar.
Image& AddFuelGauge(SceneObject& hud);
void AddHurtFlash(SceneObject& hud);

// Gives its number.
SceneObject& AddHealthGauge(SceneObject& hud);
void AddMenuButton(SceneObject& hud);
void AddFrameCounters(SceneObject& hud);

}  // namespace content
