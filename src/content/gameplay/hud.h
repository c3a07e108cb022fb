#pragma once

#include "content/kit/screen.h"

namespace game {
class ChangeWeaponPanel;
class Character;
class JumpButton;
class LookJoystick;
}  // namespace game

// The player's pieces of the HUD.
namespace content {

// A backing that fingers go through, to the look area behind it.
SceneObject& AddPlate(SceneObject& hud, std::string name, Place place);
// Clear in the middle and white towards the edges: tinted, it flashes the screen.
Asset<Sprite> EdgeGlow();

JumpButton& AddJumpButton(LookJoystick& lookArea, Character& character);
SceneObject& AddCrosshair(SceneObject& hud);
// The two weapon buttons, and beside them the picture of the weapon in hand with its rounds.
ChangeWeaponPanel& AddWeaponPanel(SceneObject& hud);
// Gives its bar.
Image& AddFuelGauge(SceneObject& hud);
void AddHurtFlash(SceneObject& hud);

// Gives its number.
SceneObject& AddHealthGauge(SceneObject& hud);
// In the row that begins at the top right corner, with the style's icon and shortcuts.
Button& AddTopButton(SceneObject& hud, std::string name, int placeFromRight, ButtonStyle style);
void AddMenuButton(SceneObject& hud);
void AddFrameCounters(SceneObject& hud);

}  // namespace content
