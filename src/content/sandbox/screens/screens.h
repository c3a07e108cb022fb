#pragma once

#include "content/gameplay/gameplay.h"
#include "content/kit/screen.h"

namespace game {
class DeathScreenMain;
class EraseMapButton;
class InCarButton;
class SlowMoButton;
class WeaponGravyGun;
}  // namespace game

// The sandbox's part of the screen.
namespace content {

struct Commands {
  SlowMoButton& slowMotion;
  EraseMapButton& erase;
};

// "Slow Motion" and "Erase", in the top row.
Commands AddCommands(SceneObject& hud);
// Inactive. It repeats the commands, for a gamepad, which has no buttons left for them.
SceneObject& AddSandboxPanel(SceneObject& parent, const Commands& commands);
void AddSandboxButton(SceneObject& hud, SceneObject& panel);
void AddWakeUpHint(SceneObject& hud);
// Inactive until the player stands at a vehicle.
InCarButton& AddEnterButton(SceneObject& hud);
// "Grab", the glow of the crosshair, and the buttons that turn and freeze what is held.
void AddGrabControls(Gameplay& gameplay, WeaponGravyGun& gun);
// Inactive.
DeathScreenMain& AddDeathScreen(SceneObject& parent, SceneObject& panel);

// The mark, in a corner of a control, of something that is a reward for an ad.
SceneObject& AddAdBadge(SceneObject& control, Vec2 inset = {14, 14});

}  // namespace content
