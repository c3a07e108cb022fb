#pragma once

#include "content/space/hud/hud_kit.h"

namespace game::Ulvard::Terrolan {
class ControlsMenuController;
class PowerManagementMenuController;
class SimpleMenuManager;
class TriggerableGroupsMenuController;
}  // namespace game::Ulvard::Terrolan

// The menus that the pause menu leads to. Each adds a closed menu to the canvas.
namespace content::space {

ControlsMenuController& AddControlsMenu(SceneObject& canvas);
PowerManagementMenuController& AddPowerMenu(SceneObject& canvas);
TriggerableGroupsMenuController& AddTriggerGroupsMenu(SceneObject& canvas);

// Gives a menu its dialog, with a button in the corner that closes it, and gives the dialog's panel.
SceneObject& AddMenuDialog(SimpleMenuManager& menu, std::string title, Vec2 size);

}  // namespace content::space
