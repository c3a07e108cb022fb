#pragma once

#include "content/kit/content.h"

namespace game {
class CarController;
class GameController;
}  // namespace game

// Everything with which the player drives a car or a tank.
namespace content {

struct Gameplay;

// The car manager and the control panels, for getting in and out on a map.
void AddDriving(Gameplay& gameplay);
// The same for a scene in which the player only drives, with its menus. The player starts in `car`, and changes to the
// `others` before any car that has a driver.
void AddDrivingOnly(Scene& scene, CarController& car, const Refs<CarController>& others);

// The templates of the rig: the input, the chase camera and the dashboard.
SceneObject& DesktopRig();
SceneObject& MobileRig();

// A notice that hangs in the air, read along the heading, until a car has left the place below it.
void AddStartNotice(Scene& scene, std::string text, Vec3 position, float heading);

}  // namespace content
