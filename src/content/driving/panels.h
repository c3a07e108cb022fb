#pragma once

#include "content/kit/screen.h"

namespace game {
class CarStateUI;
}

// The screens of driving.
namespace content {

// On a canvas of its own under the rig.
CarStateUI& AddDashboard(SceneObject& rig, Place place);
// The wheel, the arrows and tilting, one at a time, with the pedals and the switches. They show only on a phone.
void AddTouchControls(SceneObject& panel);
// A pad that poses as that control for as long as a finger is on it.
SceneObject& AddPosingPad(SceneObject& parent, std::string name, Place place, ButtonStyle style, std::string path);

namespace icons {
Asset<Sprite> Pedal();
Asset<Sprite> HandBrake();
Asset<Sprite> HeadLamp();
Asset<Sprite> TowHook();
Asset<Sprite> SteeringWheel();
Asset<Sprite> TiltedPhone();
}  // namespace icons

}  // namespace content
